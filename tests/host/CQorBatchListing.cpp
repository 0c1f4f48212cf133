// CQorBatchListing: the batch listing utility of the test vault (IQorBatchListing): the vault files
// among the paths added, listed with their ids and latest version.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorBatchListing final : public DispatchStub<IQorBatchListing> {
public:
    explicit CQorBatchListing(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchListing
    STDMETHODIMP AddFile(VARIANT path, DATE modified, long reserved1, long reserved2) override;
    STDMETHODIMP CreateList(BSTR columns) override;
    STDMETHODIMP GetList(SAFEARRAY** rows) override;

private:
    ~CQorBatchListing() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<std::wstring> m_paths;
    std::vector<long> m_listed;  // file ids, after CreateList
    bool m_created = false;
};

HRESULT CQorBatchListing::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchListing))
        *out = static_cast<IQorBatchListing*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchListing::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorBatchListing::AddFile(VARIANT path, DATE modified, long reserved1, long reserved2)
{
    return m_host->Run(L"IQorBatchListing::AddFile", Args(path, modified, reserved1, reserved2), [&] {
        if (path.vt != VT_BSTR)
            Fail(E_INVALIDARG, L"The path must be a text.");
        m_paths.push_back(TextOf(path.bstrVal));
        return S_OK;
    });
}

// Only the empty column text is known to the test host: the rows then carry no column texts.
HRESULT CQorBatchListing::CreateList(BSTR columns)
{
    return m_host->Run(L"IQorBatchListing::CreateList", Args(columns), [&] {
        if (!TextOf(columns).empty())
            Fail(E_NOTIMPL, L"The test host lists no columns.");
        m_listed.clear();
        for (const std::wstring& path : m_paths)
            if (long fileId = m_host->model.FileIdFromPath(path))
                m_listed.push_back(fileId);
        m_created = true;
        return S_OK;
    });
}

// One row per vault file among the paths, in the order added; paths that are no vault file are left out.
HRESULT CQorBatchListing::GetList(SAFEARRAY** rows)
{
    ResetOut(rows);
    return m_host->Run(L"IQorBatchListing::GetList", Args(), [&] {
        RequireOut(rows);
        if (!m_created)
            Fail(E_UNEXPECTED, L"GetList before CreateList.");
        SAFEARRAY* array = NewRecordArray(__uuidof(ListingRowRecord), static_cast<ULONG>(m_listed.size()));
        auto* records = static_cast<ListingRowRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < m_listed.size(); ++i) {
                const FileRecord& file = m_host->model.File(m_listed[i]);
                records[i].fileId = file.id;
                records[i].folderId = file.folderId;
                records[i].version = static_cast<long>(file.versions.size());
                SAFEARRAY* texts = SafeArrayCreateVector(VT_BSTR, 0, 0);
                if (!texts)
                    Fail(E_OUTOFMEMORY, L"Out of memory.");
                records[i].columns.vt = VT_ARRAY | VT_BSTR;
                records[i].columns.parray = texts;
            }
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        *rows = array;
        return S_OK;
    });
}

} // namespace

IQorBatchListing* NewBatchListing(std::shared_ptr<HostState> host)
{
    return new CQorBatchListing(std::move(host));
}

} // namespace testhost
