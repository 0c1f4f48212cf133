// Whole-file reads and writes of the simulator: macros, document contents, control file, saved outputs.
#pragma once
#include <windows.h>
#include <string>

// The file's text decoded from codePage; false when the file cannot be read.
bool ReadTextFile(const std::wstring& path, UINT codePage, std::wstring& text);
// Replaces the file with text encoded in codePage; the Windows error code, 0 on success.
DWORD WriteTextFile(const std::wstring& path, const std::wstring& text, UINT codePage = CP_UTF8);
