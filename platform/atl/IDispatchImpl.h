// IDispatchImpl: IDispatch of a dual interface, driven by the type library embedded in this module.
#pragma once
#include <windows.h>
#include <oaidl.h>
#include <oleauto.h>
#include "ComBoundary.h"

// The type information of interface `iid` from the type library (resource 1) of this module, which must be
// the library `libid` of version major.minor. *out is null on failure. Raises std::bad_alloc.
HRESULT AtlLoadTypeInfo(const GUID& libid, WORD major, WORD minor, REFIID iid, ITypeInfo** out);

template <class T, const IID* piid, const GUID* plibid, WORD wMajor = 1, WORD wMinor = 0>
class IDispatchImpl : public T {
public:
    IDispatchImpl() = default;
    IDispatchImpl(const IDispatchImpl&) = delete;
    IDispatchImpl& operator=(const IDispatchImpl&) = delete;
    ~IDispatchImpl()
    {
        if (m_typeInfo)
            m_typeInfo->Release();
    }

    STDMETHOD(GetTypeInfoCount)(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }

    STDMETHOD(GetTypeInfo)(UINT index, LCID, ITypeInfo** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        const HRESULT hr = EnsureTypeInfo();
        if (SUCCEEDED(hr)) {
            m_typeInfo->AddRef();
            *out = m_typeInfo;
        }
        return hr;
    }

    STDMETHOD(GetIDsOfNames)(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        if (!IsEqualIID(riid, IID_NULL))
            return DISP_E_UNKNOWNINTERFACE;
        const HRESULT hr = EnsureTypeInfo();
        return FAILED(hr) ? hr : DispGetIDsOfNames(m_typeInfo, names, count, ids);
    }

    STDMETHOD(Invoke)(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                      EXCEPINFO* exception, UINT* argError) override
    {
        if (!IsEqualIID(riid, IID_NULL))
            return DISP_E_UNKNOWNINTERFACE;
        const HRESULT hr = EnsureTypeInfo();
        if (FAILED(hr))
            return hr;
        return DispInvoke(static_cast<T*>(this), m_typeInfo, id, flags, params, result, exception, argError);
    }

private:
    // Loaded on first use and kept for the object's life; a racing second load is dropped.
    HRESULT EnsureTypeInfo()
    {
        if (m_typeInfo)
            return S_OK;
        return ComBoundary([&] {
            ITypeInfo* loaded = nullptr;
            const HRESULT hr = AtlLoadTypeInfo(*plibid, wMajor, wMinor, *piid, &loaded);
            if (SUCCEEDED(hr) && InterlockedCompareExchangePointer(reinterpret_cast<void**>(&m_typeInfo),
                                                                   loaded, nullptr) != nullptr)
                loaded->Release();
            return hr;
        });
    }

    ITypeInfo* m_typeInfo = nullptr;
};
