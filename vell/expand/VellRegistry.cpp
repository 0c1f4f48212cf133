// The reading and writing operations of VellRegistry.
#include "expand/VellRegistry.h"
#include <vector>
#include "UniqueHandle.h"

namespace {

// The key opened for querying; empty when it cannot be opened.
RegistryKey QueryKey(HKEY root, const std::wstring& subKey)
{
    RegistryKey key;
    if (RegOpenKeyExW(root, subKey.c_str(), 0, KEY_QUERY_VALUE, key.put()) != ERROR_SUCCESS)
        key.release();  // a failed call leaves no key to close
    return key;
}

bool SetValue(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD type, const void* data,
              DWORD size, LONG& error)
{
    RegistryKey key;
    error = RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_SET_VALUE, nullptr,
                            key.put(), nullptr);
    if (error != ERROR_SUCCESS) {
        key.release();  // a failed call leaves no key to close
        return false;
    }
    error = RegSetValueExW(key.get(), valueName.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    return error == ERROR_SUCCESS;
}
}

bool VellRegistry::ReadNumber(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD& number)
{
    const RegistryKey key = QueryKey(root, subKey);
    if (!key)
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
    const RegistryKey key = QueryKey(root, subKey);
    if (!key)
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
