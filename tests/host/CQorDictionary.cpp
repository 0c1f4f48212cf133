// CQorDictionary: a named dictionary of the test vault (IQorDictionary): texts under 32-bit keys,
// shared by every object that opens the same name.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorDictionary final : public DispatchStub<IQorDictionary> {
public:
    CQorDictionary(std::shared_ptr<HostState> host, std::wstring name) : m_host(std::move(host)), m_name(std::move(name))
    {
    }

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorDictionary
    STDMETHODIMP TestAndSetString(long key, BSTR text) override;
    STDMETHODIMP Remove(long key) override;
    STDMETHODIMP GetString(long key, BSTR* text) override;
    STDMETHODIMP SetString(long key, BSTR text) override;

private:
    ~CQorDictionary() = default;
    Dictionary& Entries() { return m_host->model.CreateDictionary(m_name); }

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::wstring m_name;
};

HRESULT CQorDictionary::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorDictionary))
        *out = static_cast<IQorDictionary*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorDictionary::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// S_OK when this call set the key; S_FALSE, with the stored text unchanged, when it was present.
HRESULT CQorDictionary::TestAndSetString(long key, BSTR text)
{
    return m_host->Run(L"IQorDictionary::TestAndSetString", Args(key, text), [&] {
        return Entries().emplace(key, TextOf(text)).second ? S_OK : S_FALSE;
    });
}

// S_FALSE when the key was absent.
HRESULT CQorDictionary::Remove(long key)
{
    return m_host->Run(L"IQorDictionary::Remove", Args(key), [&] { return Entries().erase(key) ? S_OK : S_FALSE; });
}

// S_FALSE with a null text when the key is absent.
HRESULT CQorDictionary::GetString(long key, BSTR* text)
{
    ResetOut(text);
    return m_host->Run(L"IQorDictionary::GetString", Args(key), [&] {
        RequireOut(text);
        const Dictionary& entries = Entries();
        auto it = entries.find(key);
        if (it == entries.end())
            return S_FALSE;
        *text = AllocText(it->second);
        return S_OK;
    });
}

HRESULT CQorDictionary::SetString(long key, BSTR text)
{
    return m_host->Run(L"IQorDictionary::SetString", Args(key, text), [&] {
        Entries()[key] = TextOf(text);
        return S_OK;
    });
}

} // namespace

IQorDictionary* NewDictionary(std::shared_ptr<HostState> host, std::wstring name)
{
    return new CQorDictionary(std::move(host), std::move(name));
}

} // namespace testhost
