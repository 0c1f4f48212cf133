// The texts of section "TS": a numeric id and the English default that the string file may replace.
#pragma once
#include "CString.h"

// The text of id in section "TS" of the default string file ("Vell" inside the add-in's entry points).
CString TsText(int id, const wchar_t* defaultText);
