// CRegObject: applying and removing registration scripts in the registry.
#include "CRegObject.h"

namespace {

// One open registry key.
class RegKey {
public:
    RegKey() = default;
    RegKey(const RegKey&) = delete;
    RegKey& operator=(const RegKey&) = delete;
    ~RegKey()
    {
        if (m_key)
            RegCloseKey(m_key);
    }
    HKEY* put() { return &m_key; }
    HKEY get() const { return m_key; }

private:
    HKEY m_key = nullptr;
};

bool IsMissing(LSTATUS status)
{
    return status == ERROR_FILE_NOT_FOUND || status == ERROR_PATH_NOT_FOUND;
}

LSTATUS SetText(HKEY key, const wchar_t* name, const std::wstring& text)
{
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
}

LSTATUS DeleteTree(HKEY parent, const std::wstring& name)
{
    const LSTATUS status = RegDeleteTreeW(parent, name.c_str());
    return IsMissing(status) ? ERROR_SUCCESS : status;
}

LSTATUS RegisterKey(HKEY parent, const RegScriptKey& key)
{
    if (key.flag == RegScriptKey::Flag::ForceRemove) {
        const LSTATUS status = DeleteTree(parent, key.name);
        if (status != ERROR_SUCCESS)
            return status;
    }
    RegKey opened;
    LSTATUS status = RegCreateKeyExW(parent, key.name.c_str(), 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                                     opened.put(), nullptr);
    if (status == ERROR_SUCCESS && key.hasDefault)
        status = SetText(opened.get(), nullptr, key.defaultText);
    for (const RegScriptValue& value : key.values) {
        if (status == ERROR_SUCCESS)
            status = SetText(opened.get(), value.name.c_str(), value.text);
    }
    for (const RegScriptKey& subkey : key.subkeys) {
        if (status == ERROR_SUCCESS)
            status = RegisterKey(opened.get(), subkey);
    }
    return status;
}

LSTATUS UnregisterKey(HKEY parent, const RegScriptKey& key)
{
    if (key.flag != RegScriptKey::Flag::NoRemove)
        return DeleteTree(parent, key.name);
    RegKey opened;
    LSTATUS status = RegOpenKeyExW(parent, key.name.c_str(), 0, KEY_READ | KEY_WRITE, opened.put());
    if (IsMissing(status))
        return ERROR_SUCCESS;
    for (const RegScriptValue& value : key.values) {
        if (status == ERROR_SUCCESS) {
            status = RegDeleteValueW(opened.get(), value.name.c_str());
            if (IsMissing(status))
                status = ERROR_SUCCESS;
        }
    }
    for (const RegScriptKey& subkey : key.subkeys) {
        if (status == ERROR_SUCCESS)
            status = UnregisterKey(opened.get(), subkey);
    }
    return status;
}

// Removal goes on past a failing key, so that as much as possible is removed; the first failure is kept.
LSTATUS UnregisterRoots(const std::vector<RegScriptRoot>& roots)
{
    LSTATUS first = ERROR_SUCCESS;
    for (const RegScriptRoot& root : roots) {
        for (const RegScriptKey& key : root.keys) {
            const LSTATUS status = UnregisterKey(root.root, key);
            if (first == ERROR_SUCCESS)
                first = status;
        }
    }
    return first;
}

}

HRESULT CRegObject::Run(const std::wstring& script, bool doRegister)
{
    std::vector<RegScriptRoot> roots;
    const HRESULT hr = ParseRegScript(script, m_replacements, roots);
    if (FAILED(hr))
        return hr;
    if (!doRegister)
        return HRESULT_FROM_WIN32(UnregisterRoots(roots));
    for (const RegScriptRoot& root : roots) {
        for (const RegScriptKey& key : root.keys) {
            const LSTATUS status = RegisterKey(root.root, key);
            if (status != ERROR_SUCCESS) {
                UnregisterRoots(roots);
                return HRESULT_FROM_WIN32(status);
            }
        }
    }
    return S_OK;
}

HRESULT CRegObject::StringRegister(const wchar_t* script)
{
    return script ? Run(script, true) : E_POINTER;
}

HRESULT CRegObject::StringUnregister(const wchar_t* script)
{
    return script ? Run(script, false) : E_POINTER;
}

namespace {

HRESULT LastError()
{
    const DWORD error = GetLastError();
    return error ? HRESULT_FROM_WIN32(error) : E_FAIL;
}

HRESULT LoadScript(HINSTANCE module, UINT id, std::wstring& script)
{
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(id), L"REGISTRY");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    if (!bytes)
        return LastError();
    int size = static_cast<int>(SizeofResource(module, found));
    while (size > 0 && bytes[size - 1] == '\0')   // a terminating NUL is no part of the script
        --size;
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, nullptr, 0);
    if (size > 0 && length == 0)
        return LastError();
    script.assign(length, L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, bytes, size, &script[0], length);
    return S_OK;
}

}

HRESULT CRegObject::ResourceRegister(HINSTANCE module, UINT id)
{
    std::wstring script;
    const HRESULT hr = LoadScript(module, id, script);
    return FAILED(hr) ? hr : Run(script, true);
}

HRESULT CRegObject::ResourceUnregister(HINSTANCE module, UINT id)
{
    std::wstring script;
    const HRESULT hr = LoadScript(module, id, script);
    return FAILED(hr) ? hr : Run(script, false);
}
