// CAtlDllModule: class factories and registration over the object map.
#include "CAtlDllModule.h"
#include "ComBoundary.h"

CAtlDllModule::CAtlDllModule(const AtlObjectMapEntry* objectMap, const GUID& libid) : m_objectMap(objectMap)
{
    m_libid = libid;
}

void CAtlDllModule::Init(const AtlObjectMapEntry* objectMap, HINSTANCE instance, const GUID& libid)
{
    m_objectMap = objectMap;
    m_hInst = instance;
    m_libid = libid;
}

void CAtlDllModule::Term()
{
    m_objectMap = nullptr;
}

HRESULT CAtlDllModule::DllCanUnloadNow() const
{
    return GetLockCount() == 0 ? S_OK : S_FALSE;
}

HRESULT CAtlDllModule::DllGetClassObject(REFCLSID clsid, REFIID riid, void** out) const
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    for (const AtlObjectMapEntry* entry = m_objectMap; entry && entry->clsid; ++entry) {
        if (IsEqualCLSID(clsid, *entry->clsid)) {
            return ComBoundary([&] {
                IClassFactory* factory = CComClassFactory::Create(entry->creator);
                const HRESULT hr = factory->QueryInterface(riid, out);
                factory->Release();
                return hr;
            });
        }
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

HRESULT CAtlDllModule::DllRegisterServer() const
{
    return ComBoundary([&] {
        for (const AtlObjectMapEntry* entry = m_objectMap; entry && entry->clsid; ++entry) {
            const HRESULT hr = entry->updateRegistry(true);
            if (FAILED(hr))
                return hr;
        }
        return S_OK;
    });
}

HRESULT CAtlDllModule::DllUnregisterServer() const
{
    return ComBoundary([&] {
        HRESULT first = S_OK;
        for (const AtlObjectMapEntry* entry = m_objectMap; entry && entry->clsid; ++entry) {
            const HRESULT hr = entry->updateRegistry(false);
            if (SUCCEEDED(first))
                first = hr;
        }
        return first;
    });
}
