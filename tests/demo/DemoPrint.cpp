// The demo's output: lines in UTF-8 on the standard output, and result codes in hexadecimal.
#include <windows.h>
#include <cstdio>
#include "Demo.h"

void Print(const std::wstring& text)
{
    const int bytes =
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string line(bytes > 0 ? bytes : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &line[0], bytes, nullptr, nullptr);
    std::fputs((line + "\n").c_str(), stdout);
}

std::wstring Hex(long code)
{
    wchar_t text[16];
    swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(code));
    return text;
}
