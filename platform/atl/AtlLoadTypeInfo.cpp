// AtlLoadTypeInfo: type information from the type library embedded in this module.
#include "IDispatchImpl.h"
#include <string>
#include "CAtlModule.h"

namespace {

class TypeLib {
public:
    TypeLib() = default;
    TypeLib(const TypeLib&) = delete;
    TypeLib& operator=(const TypeLib&) = delete;
    ~TypeLib()
    {
        if (m_lib)
            m_lib->Release();
    }
    ITypeLib** put() { return &m_lib; }
    ITypeLib* operator->() const { return m_lib; }

private:
    ITypeLib* m_lib = nullptr;
};

}

HRESULT AtlLoadTypeInfo(const GUID& libid, WORD major, WORD minor, REFIID iid, ITypeInfo** out)
{
    *out = nullptr;
    std::wstring path;
    HRESULT hr = _pAtlModule->GetModulePath(path);
    if (FAILED(hr))
        return hr;
    // The type library is not registered: it is read from the module itself.
    TypeLib lib;
    hr = LoadTypeLibEx(path.c_str(), REGKIND_NONE, lib.put());
    if (FAILED(hr))
        return hr;
    TLIBATTR* attributes = nullptr;
    hr = lib->GetLibAttr(&attributes);
    if (FAILED(hr))
        return hr;
    const bool matches = IsEqualGUID(attributes->guid, libid) && attributes->wMajorVerNum == major &&
                         attributes->wMinorVerNum == minor;
    lib->ReleaseTLibAttr(attributes);
    if (!matches)
        return TYPE_E_LIBNOTREGISTERED;
    return lib->GetTypeInfoOfGuid(iid, out);
}
