// Conversion between UTF-16 text and the process's ANSI code page.
#pragma once
#include <string>

// The text in the ANSI code page. ToAnsi lets Windows put a similar character for one the code page lacks
// (its default, "best fit"); ToAnsiExact puts the code page's default character instead, so that no text
// turns silently into other text. On a UTF-8 code page both keep every character.
std::string ToAnsi(const std::wstring& text);
std::string ToAnsiExact(const std::wstring& text);

// The bytes read in the ANSI code page.
std::wstring FromAnsi(const std::string& bytes);
