// One registry value for one test: set or removed, and put back as it was afterwards.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

class SavedRegistryValue {
public:
    // The value name of the key subKey of root (in the process's own registry view); the key is created
    // when missing and then deleted again at the end.
    SavedRegistryValue(HKEY root, const std::wstring& subKey, const wchar_t* name)
        : m_root(root), m_subKey(subKey), m_name(name)
    {
        m_keyExisted = RegOpenKeyExW(root, subKey.c_str(), 0, KEY_ALL_ACCESS, &m_key) == ERROR_SUCCESS;
        if (!m_keyExisted)
            RegCreateKeyExW(root, subKey.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &m_key, nullptr);
        DWORD size = 0;
        m_valueExisted = RegQueryValueExW(m_key, m_name.c_str(), nullptr, &m_type, nullptr, &size) == ERROR_SUCCESS;
        if (m_valueExisted) {
            m_saved.resize(size);
            RegQueryValueExW(m_key, m_name.c_str(), nullptr, &m_type, m_saved.data(), &size);
        }
    }
    ~SavedRegistryValue()
    {
        if (m_valueExisted)
            RegSetValueExW(m_key, m_name.c_str(), 0, m_type, m_saved.data(), static_cast<DWORD>(m_saved.size()));
        else
            RegDeleteValueW(m_key, m_name.c_str());
        RegCloseKey(m_key);
        if (!m_keyExisted)
            RegDeleteKeyW(m_root, m_subKey.c_str());
    }
    SavedRegistryValue(const SavedRegistryValue&) = delete;
    SavedRegistryValue& operator=(const SavedRegistryValue&) = delete;

    void Set(const std::wstring& text, DWORD type = REG_SZ)
    {
        RegSetValueExW(m_key, m_name.c_str(), 0, type, reinterpret_cast<const BYTE*>(text.c_str()),
                       static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
    }
    void Remove() { RegDeleteValueW(m_key, m_name.c_str()); }

private:
    HKEY m_root;
    std::wstring m_subKey;
    std::wstring m_name;
    HKEY m_key = nullptr;
    bool m_keyExisted = false;
    bool m_valueExisted = false;
    DWORD m_type = 0;
    std::vector<BYTE> m_saved;
};

// The machine product key's "Location".
class ProductLocation : public SavedRegistryValue {
public:
    ProductLocation()
        : SavedRegistryValue(HKEY_LOCAL_MACHINE, L"Software\\Dravex\\Applications\\Quorra Ambrin", L"Location")
    {
    }
};
