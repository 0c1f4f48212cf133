// Small stand-ins for host objects where a test needs a fault the test host cannot give: a registrar and a
// vault whose calls throw, and a vault object that is no IQorVault.
#pragma once
#include <windows.h>
#include <comdef.h>
#include <stdexcept>
#include <utility>
#include <vector>
#include "QorHost.h"

// How a fake's call ends: normally, with a COM failure thrown as an exception, or with another exception.
enum class FakeFault { None, ThrowComFailure, ThrowOther };

inline void RaiseFault(FakeFault fault)
{
    if (fault == FakeFault::ThrowComFailure)
        throw _com_error(E_ACCESSDENIED);
    if (fault == FakeFault::ThrowOther)
        throw std::runtime_error("not a COM failure");
}

// IDispatch members for a fake that is never called late-bound.
template <class Interface>
class FakeDispatch : public Interface {
public:
    STDMETHOD_(ULONG, AddRef)() override { return ++refs; }
    STDMETHOD_(ULONG, Release)() override { return --refs; }
    STDMETHOD(GetTypeInfoCount)(UINT*) override { return E_NOTIMPL; }
    STDMETHOD(GetTypeInfo)(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHOD(GetIDsOfNames)(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHOD(Invoke)(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }
    ULONG refs = 1;
};

class FakeRegistrar final : public FakeDispatch<IQorCommandRegistrar> {
public:
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) &&
            !IsEqualIID(riid, IID_IQorCommandRegistrar))
            return E_NOINTERFACE;
        *out = static_cast<IQorCommandRegistrar*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHOD(AddHook)(LONG type, LONG flags) override
    {
        RaiseFault(fault);
        hooks.emplace_back(type, flags);
        return S_OK;
    }
    STDMETHOD(AddMenuCommand)(LONG, BSTR, LONG, BSTR, BSTR, LONG, LONG) override
    {
        ++menuCommands;
        return S_OK;
    }
    std::vector<std::pair<LONG, LONG>> hooks;
    int menuCommands = 0;
    FakeFault fault = FakeFault::None;
};

// A vault object that answers IDispatch only; asking it for anything else fails with `queryResult` or raises.
class FakeVaultObject final : public FakeDispatch<IDispatch> {
public:
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch)) {
            *out = static_cast<IDispatch*>(this);
            AddRef();
            return S_OK;
        }
        RaiseFault(fault);
        return queryResult;
    }
    HRESULT queryResult = E_NOINTERFACE;
    FakeFault fault = FakeFault::None;
};
