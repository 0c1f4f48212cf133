// FillPlaceholders: a text from a string file with its placeholders filled, never read as a printf format.
#pragma once
#include <initializer_list>
#include <string>

// The format with each "%s" and "%d" replaced by the next of the values, in order (by nothing once the values
// are used up); "%%" is one percent sign and any other "%" stays as it is. Neither the format nor a value is
// ever read as a printf format, so a translated text with its placeholders in other places, or other ones,
// cannot read what is not there.
std::wstring FillPlaceholders(const wchar_t* format, std::initializer_list<std::wstring> values);
