// CQorStringTable: the test host's string table (IQorStringTable) and its class factory, registered
// in the test process by StringTableRegistration.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "TestStringTable.h"

namespace testhost {

namespace {

class CQorStringTable final : public DispatchStub<IQorStringTable> {
public:
    explicit CQorStringTable(std::shared_ptr<StringTableData> data) : m_data(std::move(data)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorStringTable
    STDMETHODIMP Open(BSTR product, BSTR moduleKey) override;
    STDMETHODIMP GetText(short textId, BSTR section, BSTR* text) override;

private:
    ~CQorStringTable() = default;
    template <class Body>
    HRESULT Run(const wchar_t* method, Body&& body) noexcept;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<StringTableData> m_data;
    std::wstring m_module;  // empty until Open succeeds
};

class CQorStringTableFactory final : public IClassFactory {
public:
    explicit CQorStringTableFactory(std::shared_ptr<StringTableData> data) : m_data(std::move(data)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IClassFactory
    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override;
    STDMETHODIMP LockServer(BOOL lock) override;

private:
    ~CQorStringTableFactory() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<StringTableData> m_data;
};

template <class Body>
HRESULT CQorStringTable::Run(const wchar_t* method, Body&& body) noexcept
{
    HRESULT hr = S_OK;
    std::wstring description;
    try {
        hr = body();
    } catch (const HostFault& fault) {
        hr = fault.code();
        description = fault.description();
    } catch (...) {
        hr = E_UNEXPECTED;
    }
    HostState::ReportResult(method, hr, description);
    return hr;
}

HRESULT CQorStringTable::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorStringTable))
        *out = static_cast<IQorStringTable*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorStringTable::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorStringTable::Open(BSTR product, BSTR moduleKey)
{
    return Run(L"IQorStringTable::Open", [&] {
        if (!SameText(TextOf(product), m_data->product))
            Fail(E_FAIL, L"The string table has no product \"" + TextOf(product) + L"\".");
        for (const StringTableText& entry : m_data->texts)
            if (SameText(entry.module, TextOf(moduleKey))) {
                m_module = entry.module;
                m_data->openedModules.push_back(m_module);
                return S_OK;
            }
        Fail(E_FAIL, L"The string table has no module \"" + TextOf(moduleKey) + L"\".");
    });
}

HRESULT CQorStringTable::GetText(short textId, BSTR section, BSTR* text)
{
    ResetOut(text);
    return Run(L"IQorStringTable::GetText", [&] {
        RequireOut(text);
        if (m_module.empty())
            Fail(E_UNEXPECTED, L"The string table is not open.");
        for (const StringTableText& entry : m_data->texts)
            if (entry.id == textId && SameText(entry.module, m_module) && SameText(entry.section, TextOf(section))) {
                *text = AllocText(entry.text);
                return S_OK;
            }
        return S_FALSE;
    });
}

HRESULT CQorStringTableFactory::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory))
        *out = static_cast<IClassFactory*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorStringTableFactory::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorStringTableFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (outer)
        return CLASS_E_NOAGGREGATION;
    CQorStringTable* table = new (std::nothrow) CQorStringTable(m_data);
    if (!table)
        return E_OUTOFMEMORY;
    HRESULT hr = table->QueryInterface(riid, out);
    table->Release();
    return hr;
}

// The registration keeps the class available for as long as the test holds it, so there is no
// server to keep loaded.
HRESULT CQorStringTableFactory::LockServer(BOOL)
{
    return S_OK;
}

} // namespace

StringTableRegistration::StringTableRegistration(std::vector<StringTableText> texts)
    : m_data(std::make_shared<StringTableData>())
{
    m_data->texts = std::move(texts);
    CQorStringTableFactory* factory = new CQorStringTableFactory(m_data);
    HRESULT hr = CoRegisterClassObject(CLSID_QorStringTable, factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE,
                                       &m_cookie);
    factory->Release();
    if (FAILED(hr))
        Fail(hr, L"The string table's class cannot be registered (is COM initialised on this thread?).");
}

StringTableRegistration::~StringTableRegistration()
{
    CoRevokeClassObject(m_cookie);
}

} // namespace testhost
