// AddInText: a Lexicon text of the task add-in's string file in the general section "TS".
#pragma once
#include <string>

std::wstring AddInText(int id, const wchar_t* defaultText);
