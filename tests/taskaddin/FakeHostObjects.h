// Small stand-ins for host objects where a test needs a fault the test host cannot give: a registrar and a
// vault whose calls throw, a vault object that is no IQorVault, and a vault whose root lies elsewhere.
#pragma once
#include <windows.h>
#include <comdef.h>
#include <stdexcept>
#include <string>
#include <utility>
#include <wrl/client.h>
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

// The test host's vault with another root folder path: the host's folders then lie outside the root it gives.
// Every other call and interface is the host's.
class MovedRootVault final : public FakeDispatch<IQorVaultExtended> {
public:
    MovedRootVault(Microsoft::WRL::ComPtr<IQorVault> inner, std::wstring root)
        : m_inner(std::move(inner)), m_root(std::move(root))
    {
    }
    STDMETHOD(QueryInterface)(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorVault) ||
            IsEqualIID(riid, IID_IQorVaultExtended)) {
            *out = static_cast<IQorVaultExtended*>(this);
            AddRef();
            return S_OK;
        }
        return m_inner->QueryInterface(riid, out);
    }
    STDMETHOD(GetRootFolderPath)(BSTR* path) override
    {
        *path = SysAllocString(m_root.c_str());
        return S_OK;
    }
    STDMETHOD(GetFileFromPath)(BSTR path, IQorFile** file, IQorFolder** folder) override
    {
        return m_inner->GetFileFromPath(path, file, folder);
    }
    STDMETHOD(GetFolderFromPath)(BSTR path, IQorFolder** folder) override
    {
        return m_inner->GetFolderFromPath(path, folder);
    }
    STDMETHOD(GetErrorText)(LONG code, BSTR* name, BSTR* description) override
    {
        return m_inner->GetErrorText(code, name, description);
    }
    STDMETHOD(CreateUtility)(QorUtilKind kind, IDispatch** utility) override
    {
        return m_inner->CreateUtility(kind, utility);
    }
    STDMETHOD(BrowseForFolder)(LONG window, BSTR caption, IQorFolder** folder) override
    {
        return m_inner->BrowseForFolder(window, caption, folder);
    }
    STDMETHOD(BrowseForFiles)(LONG window, LONG flags, BSTR filter, LONG reserved1, LONG reserved2, LONG reserved3,
                              BSTR title, IQorStringList** files) override
    {
        return m_inner->BrowseForFiles(window, flags, filter, reserved1, reserved2, reserved3, title, files);
    }
    STDMETHOD(GetName)(BSTR* name) override { return m_inner->GetName(name); }
    STDMETHOD(GetVersion)(LONG* major, LONG* minor) override { return m_inner->GetVersion(major, minor); }
    STDMETHOD(ReportDialogWindows)(LONG reserved, LONG window) override
    {
        return m_inner->ReportDialogWindows(reserved, window);
    }
    STDMETHOD(GetDictionary)(BSTR name, LONG create, IQorDictionary** dictionary) override
    {
        return m_inner->GetDictionary(name, create, dictionary);
    }
    STDMETHOD(GetObject)(LONG kind, LONG objectId, IDispatch** object) override
    {
        return m_inner->GetObject(kind, objectId, object);
    }

private:
    Microsoft::WRL::ComPtr<IQorVault> m_inner;
    std::wstring m_root;
};
