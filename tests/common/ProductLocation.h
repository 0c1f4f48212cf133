// The machine product key's "Location" for one test: set or removed, and put back as it was afterwards.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "SettingsLight.h"

class ProductLocation {
public:
    ProductLocation()
    {
        m_keyExisted = RegOpenKeyExW(HKEY_LOCAL_MACHINE, ProductKeyName, 0, KEY_READ, &m_key) == ERROR_SUCCESS;
        if (!m_keyExisted)
            RegCreateKeyExW(HKEY_LOCAL_MACHINE, ProductKeyName, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key,
                            nullptr);
        else {
            RegCloseKey(m_key);
            RegOpenKeyExW(HKEY_LOCAL_MACHINE, ProductKeyName, 0, KEY_ALL_ACCESS, &m_key);
        }
        DWORD size = 0;
        m_valueExisted = RegQueryValueExW(m_key, L"Location", nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS;
        if (m_valueExisted) {
            m_saved.resize(size);
            RegQueryValueExW(m_key, L"Location", nullptr, &m_type, m_saved.data(), &size);
        }
    }
    ~ProductLocation()
    {
        if (m_valueExisted)
            RegSetValueExW(m_key, L"Location", 0, m_type, m_saved.data(), static_cast<DWORD>(m_saved.size()));
        else
            RegDeleteValueW(m_key, L"Location");
        RegCloseKey(m_key);
        if (!m_keyExisted)
            RegDeleteKeyW(HKEY_LOCAL_MACHINE, ProductKeyName);
    }
    ProductLocation(const ProductLocation&) = delete;
    ProductLocation& operator=(const ProductLocation&) = delete;

    void Set(const std::wstring& location, DWORD type = REG_SZ)
    {
        RegSetValueExW(m_key, L"Location", 0, type, reinterpret_cast<const BYTE*>(location.c_str()),
                       static_cast<DWORD>((location.size() + 1) * sizeof(wchar_t)));
    }
    void Remove() { RegDeleteValueW(m_key, L"Location"); }

private:
    HKEY m_key = nullptr;
    bool m_keyExisted = false;
    bool m_valueExisted = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_saved;
};
