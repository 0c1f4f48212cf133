// CAtlModule: the module object, its registration scripts and the "MODULE" replacement.
#include "CAtlModule.h"
#include <string>

// Every image has its own __ImageBase, so code of this library linked into a DLL finds that DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

CAtlModule* _pAtlModule = nullptr;

CAtlModule::CAtlModule() : m_hInst(reinterpret_cast<HINSTANCE>(&__ImageBase))
{
    _pAtlModule = this;
}

CAtlModule::~CAtlModule()
{
    if (_pAtlModule == this)
        _pAtlModule = nullptr;
}

HRESULT CAtlModule::GetModulePath(std::wstring& path) const
{
    path.assign(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(m_hInst, &path[0], static_cast<DWORD>(path.size()));
        if (length == 0) {
            path.clear();
            return HRESULT_FROM_WIN32(GetLastError());
        }
        if (length < path.size()) {
            path.resize(length);
            return S_OK;
        }
        path.resize(path.size() * 2);   // cut short: try again with more room
    }
}

HRESULT CAtlModule::AddCommonRGSReplacements(CRegObject& registrar)
{
    std::wstring path;
    const HRESULT hr = GetModulePath(path);
    if (SUCCEEDED(hr))
        registrar.AddReplacement(L"MODULE", path.c_str());
    return hr;
}

HRESULT CAtlModule::UpdateRegistryFromResource(UINT id, bool doRegister)
{
    CRegObject registrar;
    const HRESULT hr = AddCommonRGSReplacements(registrar);
    if (FAILED(hr))
        return hr;
    return doRegister ? registrar.ResourceRegister(m_hInst, id) : registrar.ResourceUnregister(m_hInst, id);
}
