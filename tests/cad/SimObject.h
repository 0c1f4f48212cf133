// The IUnknown and the dual IDispatch of the simulator's automation objects, served from the type library in
// the executable.
#pragma once
#include "Dravexa.h"
#include <windows.h>
#include <oleauto.h>

// The interface part of a dual interface of the executable's own type library; null when it cannot be loaded.
ITypeInfo* InterfaceTypeInfo(REFIID iid);

// Reference counting, QueryInterface for IUnknown, IDispatch and Itf, and IDispatch through the type
// information of DispatchIid(). A class with more interfaces overrides QueryExtra.
template <class Itf>
class SimObject : public Itf
{
public:
    SimObject() = default;
    SimObject(const SimObject&) = delete;
    SimObject& operator=(const SimObject&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, __uuidof(Itf)))
            *out = static_cast<Itf*>(this);
        else
            *out = QueryExtra(riid);
        if (!*out)
            return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

    STDMETHODIMP GetTypeInfoCount(UINT* count) override
    {
        if (!count)
            return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** info) override
    {
        if (!info)
            return E_POINTER;
        *info = nullptr;
        if (index != 0)
            return DISP_E_BADINDEX;
        ITypeInfo* ti = InterfaceTypeInfo(DispatchIid());
        if (!ti)
            return TYPE_E_ELEMENTNOTFOUND;
        ti->AddRef();
        *info = ti;
        return S_OK;
    }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR* names, UINT count, LCID, DISPID* ids) override
    {
        ITypeInfo* ti = InterfaceTypeInfo(DispatchIid());
        return ti ? ti->GetIDsOfNames(names, count, ids) : E_UNEXPECTED;
    }
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argError) override
    {
        ITypeInfo* ti = InterfaceTypeInfo(DispatchIid());
        return ti ? ti->Invoke(static_cast<Itf*>(this), id, flags, params, result, exception, argError) : E_UNEXPECTED;
    }

protected:
    virtual ~SimObject() = default;
    virtual void* QueryExtra(REFIID) { return nullptr; }
    virtual REFIID DispatchIid() const { return __uuidof(Itf); }

private:
    LONG m_refs = 1;
};
