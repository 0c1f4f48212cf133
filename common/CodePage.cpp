// Conversion between UTF-16 text and the process's ANSI code page.
#include "CodePage.h"
#include <windows.h>

namespace {

std::string Converted(const std::wstring& text, DWORD flags)
{
    if (text.empty())
        return std::string();
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_ACP, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    if (length <= 0)
        return std::string();
    std::string bytes(static_cast<size_t>(length), '\0');
    WideCharToMultiByte(CP_ACP, flags, text.data(), size, &bytes[0], length, nullptr, nullptr);
    return bytes;
}

}  // namespace

std::string ToAnsi(const std::wstring& text)
{
    return Converted(text, 0);
}

std::string ToAnsiExact(const std::wstring& text)
{
    // UTF-8 takes no flags.
    return Converted(text, GetACP() == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS);
}

std::wstring FromAnsi(const std::string& bytes)
{
    if (bytes.empty())
        return std::wstring();
    const int size = static_cast<int>(bytes.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    if (length <= 0)
        return std::wstring();
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, &text[0], length);
    return text;
}
