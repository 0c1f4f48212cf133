// Registration of the host's type library from beside the running program, as the host's own setup would
// register it: GetRecordInfoFromGuids (and so every record array) finds the library only through the registry.
#pragma once
#include <windows.h>
#include <oleauto.h>
#include <string>

// Loads QorHost.tlb from the folder of this program (copied there by qorhost_tlb_beside) and registers it.
// Returns the load's result; *lib receives the library when lib is given (the caller releases it).
inline HRESULT RegisterQorHostTypeLib(ITypeLib** lib = nullptr)
{
    wchar_t module[MAX_PATH] = {};
    const DWORD length = GetModuleFileNameW(nullptr, module, MAX_PATH);
    if (length == 0 || length == MAX_PATH)
        return HRESULT_FROM_WIN32(ERROR_BAD_PATHNAME);
    std::wstring path(module, length);
    path = path.substr(0, path.find_last_of(L"\\/") + 1) + L"QorHost.tlb";
    ITypeLib* loaded = nullptr;
    const HRESULT hr = LoadTypeLibEx(path.c_str(), REGKIND_REGISTER, &loaded);
    if (FAILED(hr))
        return hr;
    if (lib)
        *lib = loaded;
    else
        loaded->Release();
    return hr;
}
