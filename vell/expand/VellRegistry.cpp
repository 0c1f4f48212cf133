// The reading and writing operations of VellRegistry.
#include "expand/VellRegistry.h"
#include <vector>

namespace {
// One key opened for querying, closed with the object.
class QueryKey {
public:
    QueryKey(HKEY root, const std::wstring& subKey)
    {
        if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, &m_key) != ERROR_SUCCESS)
            m_key = nullptr;
    }
    QueryKey(const QueryKey&) = delete;
    QueryKey& operator=(const QueryKey&) = delete;
    ~QueryKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

// One key created or opened for setting values, closed with the object.
class SetKey {
public:
    SetKey(HKEY root, const std::wstring& subKey)
    {
        m_error = RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                                  &m_key, nullptr);
        if (m_error != ERROR_SUCCESS)
            m_key = nullptr;
    }
    SetKey(const SetKey&) = delete;
    SetKey& operator=(const SetKey&) = delete;
    ~SetKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY get() const { return m_key; }
    LONG error() const { return m_error; }

private:
    HKEY m_key = nullptr;
    LONG m_error = ERROR_SUCCESS;
};

bool SetValue(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD type, const void* data,
              DWORD size, LONG& error)
{
    SetKey key(root, subKey);
    error = key.error();
    if (!key.get())
        return false;
    error = RegSetValueExW(key.get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    return error == ERROR_SUCCESS;
}
}

bool VellRegistry::ReadNumber(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD& number)
{
    QueryKey key(root, subKey);
    if (!key.get())
        return false;
    DWORD value = 0;
    DWORD size = sizeof(value);
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(&value), &size) !=
            ERROR_SUCCESS ||
        size != sizeof(value))
        return false;
    number = value;
    return true;
}

bool VellRegistry::ReadText(HKEY root, const std::wstring& subKey, const std::wstring& valueName, std::wstring& text)
{
    QueryKey key(root, subKey);
    if (!key.get())
        return false;
    DWORD size = 0;
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, nullptr, &size) != ERROR_SUCCESS)
        return false;
    // One spare character so that an odd byte count still fits.
    std::vector<wchar_t> data(size / sizeof(wchar_t) + 1, L'\0');
    if (RegQueryValueExW(key.get(), valueName.c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(data.data()),
                         &size) != ERROR_SUCCESS)
        return false;
    // The terminating null the registry may store; a null before it belongs to the value.
    size_t length = size / sizeof(wchar_t);
    if (length > 0 && data[length - 1] == L'\0')
        --length;
    text.assign(data.data(), length);
    return true;
}

bool VellRegistry::WriteText(HKEY root, const std::wstring& subKey, const std::wstring& valueName,
                             const std::wstring& text, LONG& error)
{
    return SetValue(root, subKey, valueName, REG_SZ, text.c_str(),
                    static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)), error);
}

bool VellRegistry::WriteNumber(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD number,
                               LONG& error)
{
    return SetValue(root, subKey, valueName, REG_DWORD, &number, sizeof(number), error);
}
