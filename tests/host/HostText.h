// Text helpers of the test host: case-insensitive comparison and numbers as call-log arguments.
#pragma once
#include <windows.h>
#include <cwchar>
#include <string>

namespace testhost {

// Compares like the vault compares names and paths: ordinal, ignoring case.
inline int CompareNoCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()), TRUE)
           - CSTR_EQUAL;
}

inline bool SameText(const std::wstring& a, const std::wstring& b)
{
    return CompareNoCase(a, b) == 0;
}

struct NoCaseLess {
    bool operator()(const std::wstring& a, const std::wstring& b) const { return CompareNoCase(a, b) < 0; }
};

// A BSTR argument as the call log shows it: its text, or "(null)"; a text of more than 1024
// characters is cut there and marked, so that a large stored text is not copied into the log.
inline std::wstring ArgText(const wchar_t* text)
{
    if (!text)
        return L"(null)";
    std::wstring value(text);
    if (value.size() > 1024)
        value = value.substr(0, 1024) + L"...(" + std::to_wstring(value.size()) + L" characters)";
    return value;
}

inline std::wstring ArgNumber(long value)
{
    return std::to_wstring(value);
}

inline std::wstring ArgHex(HRESULT value)
{
    wchar_t buffer[16];
    swprintf(buffer, 16, L"0x%08lX", static_cast<unsigned long>(value));
    return buffer;
}

} // namespace testhost
