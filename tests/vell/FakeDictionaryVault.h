// A vault whose only working call is GetDictionary, and a dictionary of texts whose writes fail by key.
#pragma once
#include <map>
#include <string>
#include <vector>
#include "QorHost.h"

// IUnknown and IDispatch for a fake with one interface; every IDispatch call is refused.
template <class Interface>
class FakeComObject : public Interface {
public:
    virtual ~FakeComObject() = default;
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override
    {
        *out = nullptr;
        // The interface must carry a uuid for __uuidof to work. IDispatch is answered with the
        // same pointer, because the interface derives from it.
        if (!IsEqualIID(iid, IID_IUnknown) && !IsEqualIID(iid, IID_IDispatch) && !IsEqualIID(iid, __uuidof(Interface)))
            return E_NOINTERFACE;
        *out = static_cast<Interface*>(this);
        AddRef();
        return S_OK;
    }
    // The count only records the calls and never controls the lifetime.
    ULONG STDMETHODCALLTYPE AddRef() override { return ++references; }
    ULONG STDMETHODCALLTYPE Release() override { return --references; }  // the test owns the object
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override
    {
        return E_NOTIMPL;
    }

    // Starts at 1 for the test's own hold, so code that balances its AddRef and Release calls
    // leaves it at 1.
    ULONG references = 1;
};

// Keeps its texts in a map and logs each call before deciding the outcome, so refused and failed
// calls appear in the log as well.
class FakeDictionary : public FakeComObject<IQorDictionary> {
public:
    // Writes only when the key is free. If key 5 holds "a", an attempt to store "b" returns
    // S_FALSE and "a" stays. The failSet keys have no effect here.
    HRESULT STDMETHODCALLTYPE TestAndSetString(LONG key, BSTR text) override
    {
        calls.push_back(L"TestAndSet " + std::to_wstring(key));
        if (entries.count(key))
            return S_FALSE;
        // A null BSTR stands for the empty string in COM, and a wstring can't be built from a null
        // pointer.
        entries[key] = text ? text : L"";
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE Remove(LONG key) override
    {
        calls.push_back(L"Remove " + std::to_wstring(key));
        return entries.erase(key) ? S_OK : S_FALSE;
    }
    // A missing key gives S_FALSE and a null text, while a stored empty text gives S_OK and an
    // allocated BSTR of length 0. The caller frees what it receives.
    HRESULT STDMETHODCALLTYPE GetString(LONG key, BSTR* text) override
    {
        *text = nullptr;
        calls.push_back(L"Get " + std::to_wstring(key));
        const auto found = entries.find(key);
        if (found == entries.end())
            return S_FALSE;
        *text = SysAllocStringLen(found->second.data(), static_cast<UINT>(found->second.size()));
        return S_OK;
    }
    // Overwrites without asking. For a key in failSet it returns E_FAIL and the earlier text
    // remains.
    HRESULT STDMETHODCALLTYPE SetString(LONG key, BSTR text) override
    {
        calls.push_back(L"Set " + std::to_wstring(key));
        if (failSet.count(key))
            return E_FAIL;
        entries[key] = text ? text : L"";
        return S_OK;
    }

    std::map<LONG, std::wstring> entries;
    std::vector<std::wstring> calls;
    // Only the presence of a key counts; the bool is not read, so an entry set to false fails too.
    std::map<LONG, bool> failSet;  // keys whose SetString fails
};

class FakeDictionaryVault : public FakeComObject<IQorVault> {
public:
    // The name is ignored, as there is one dictionary. Without create, a dictionary that doesn't
    // exist yet gives S_FALSE and null; the first call with create makes it exist for all later
    // calls.
    HRESULT STDMETHODCALLTYPE GetDictionary(BSTR, LONG create, IQorDictionary** out) override
    {
        *out = nullptr;
        if (!exists && !create)
            return S_FALSE;
        exists = true;
        // This reference belongs to the caller, who has to release it.
        dictionary.AddRef();
        *out = &dictionary;
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE GetRootFolderPath(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFileFromPath(BSTR, IQorFile**, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetFolderFromPath(BSTR, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetErrorText(LONG, BSTR*, BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE CreateUtility(QorUtilKind, IDispatch**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BrowseForFolder(LONG, BSTR, IQorFolder**) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE BrowseForFiles(LONG, LONG, BSTR, LONG, LONG, LONG, BSTR, IQorStringList**) override
    {
        return E_NOTIMPL;
    }
    HRESULT STDMETHODCALLTYPE GetName(BSTR*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetVersion(LONG*, LONG*) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE ReportDialogWindows(LONG, LONG) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE GetObject(LONG, LONG, IDispatch**) override { return E_NOTIMPL; }

    // Part of the vault object, so pointers handed out are valid only as long as the vault is.
    FakeDictionary dictionary;
    // A test can set this beforehand to start with a dictionary that is already there.
    bool exists = false;
};
