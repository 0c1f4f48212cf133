// Where Lexicon's files of a string file lie for the language set by gvInitStrDll.
#pragma once
#include <string>

// <language-file folder>\<language>\<stringFile><extension>; empty when no folder or language is set or
// the string file is not a plain file name.
std::wstring LanguageFilePath(const wchar_t* stringFile, const wchar_t* extension);
