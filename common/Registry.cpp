// Registry: opening, reading and writing one registry key.
#include "Registry.h"
#include <atomic>
#include <vector>

namespace {

std::atomic<Registry::OpenRefusal> g_openRefusal{nullptr};

// The text of an expandable value with its environment variables put in.
bool Expand(const std::wstring& text, std::wstring& expanded)
{
    DWORD length = ExpandEnvironmentStringsW(text.c_str(), nullptr, 0);
    while (length != 0) {
        std::vector<wchar_t> buffer(length);
        DWORD needed = ExpandEnvironmentStringsW(text.c_str(), buffer.data(), length);
        if (needed == 0)
            break;
        if (needed <= length) {
            expanded.assign(buffer.data());
            return true;
        }
        length = needed;
    }
    return false;
}

} // namespace

void Registry::SetOpenRefusal(OpenRefusal refusal)
{
    g_openRefusal = refusal;
}

bool Registry::Open(HKEY root, const wchar_t* subKey, REGSAM access, bool create)
{
    Close();
    OpenRefusal refusal = g_openRefusal;
    m_lastResult = refusal ? refusal(root, subKey, access) : ERROR_SUCCESS;
    if (m_lastResult != ERROR_SUCCESS)
        return false;
    if (create && subKey && *subKey)
        m_lastResult = RegCreateKeyExW(root, subKey, 0, nullptr, REG_OPTION_NON_VOLATILE, access, nullptr,
                                       m_key.put(), nullptr);
    else
        m_lastResult = RegOpenKeyExW(root, subKey, 0, access, m_key.put());
    if (m_lastResult != ERROR_SUCCESS)
        m_key.release();  // a failed call leaves no key to close
    return m_lastResult == ERROR_SUCCESS;
}

bool Registry::QueryValue(const wchar_t* valueName, DWORD* type, BYTE* data, DWORD* size)
{
    m_lastResult = RegQueryValueExW(m_key.get(), valueName, nullptr, type, data, size);
    return m_lastResult == ERROR_SUCCESS;
}

bool Registry::QueryString(const wchar_t* valueName, Str& text)
{
    DWORD type = 0;
    DWORD size = 0;
    if (!QueryValue(valueName, &type, nullptr, &size))
        return false;
    // The value may grow between the two calls; read again with the size the registry asks.
    std::vector<wchar_t> buffer;
    for (;;) {
        if (type != REG_SZ && type != REG_EXPAND_SZ)
            return false;
        // Room for a terminating zero that the stored value may lack.
        buffer.assign(size / sizeof(wchar_t) + 2, L'\0');
        DWORD got = size;
        if (QueryValue(valueName, &type, reinterpret_cast<BYTE*>(buffer.data()), &got)) {
            size = got;
            break;
        }
        if (m_lastResult != ERROR_MORE_DATA)
            return false;
        size = got;
    }
    std::wstring value(buffer.data(), wcsnlen(buffer.data(), size / sizeof(wchar_t)));
    if (type == REG_EXPAND_SZ && !Expand(value, value))
        return false;
    text = Str(value.c_str());
    return true;
}

bool Registry::SetString(const wchar_t* valueName, const wchar_t* text)
{
    if (!text)
        text = L"";
    DWORD bytes = static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t));
    m_lastResult = RegSetValueExW(m_key.get(), valueName, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), bytes);
    return m_lastResult == ERROR_SUCCESS;
}
