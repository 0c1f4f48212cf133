// HostFault: construction with the UTF-8 form of the description.
#include "HostFault.h"
#include <cwchar>

namespace testhost {

// Builds the exception with its UTF-8 text ready, so that what() only returns a pointer and cannot
// fail.
HostFault::HostFault(HRESULT code, std::wstring description) : m_code(code), m_description(std::move(description))
{
    wchar_t prefix[32];
    swprintf(prefix, 32, L"[0x%08lX] ", static_cast<unsigned long>(code));
    std::wstring text = prefix + m_description;
    // The length -1 makes the size count the terminator, so the string gets one character less; a
    // failed conversion leaves it empty.
    int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
    if (size > 1) {
        m_what.resize(size - 1);
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, &m_what[0], size, nullptr, nullptr);
    }
}

void Fail(HRESULT code, std::wstring description)
{
    throw HostFault(code, std::move(description));
}

} // namespace testhost
