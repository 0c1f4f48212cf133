// CQorBatchGet: the batch get utility of the test vault (IQorBatchGet): files added with a version,
// whose local copies GetFiles writes.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorBatchGet final : public DispatchStub<IQorBatchGet> {
public:
    explicit CQorBatchGet(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchGet
    STDMETHODIMP AddFile(IDispatch* vault, long fileId, long folderId, VARIANT versionNumber) override;
    STDMETHODIMP Prepare(long window, VARIANT_BOOL withReferences) override;
    STDMETHODIMP GetFiles(long window, long flags) override;

private:
    struct Entry {
        long fileId;
        long version;  // 0: the latest
    };
    ~CQorBatchGet() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<Entry> m_entries;
    bool m_prepared = false;
};

HRESULT CQorBatchGet::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchGet))
        *out = static_cast<IQorBatchGet*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchGet::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorBatchGet::AddFile(IDispatch* vault, long fileId, long folderId, VARIANT versionNumber)
{
    return m_host->Run(L"IQorBatchGet::AddFile", Args(fileId, folderId, versionNumber), [&] {
        if (!vault)
            Fail(E_POINTER, L"The vault is missing.");
        if (m_host->model.File(fileId).folderId != folderId)
            Fail(E_INVALIDARG, L"The file " + ArgNumber(fileId) + L" is not in folder " + ArgNumber(folderId) + L".");
        long version = VersionArgument(versionNumber);
        if (version < 0)
            Fail(E_INVALIDARG, L"A version is 0 (the latest) or a version number.");
        m_entries.push_back(Entry{fileId, version});
        return S_OK;
    });
}

HRESULT CQorBatchGet::Prepare(long window, VARIANT_BOOL withReferences)
{
    return m_host->Run(L"IQorBatchGet::Prepare", Args(window, withReferences), [&] {
        m_prepared = true;
        return S_OK;
    });
}

HRESULT CQorBatchGet::GetFiles(long window, long flags)
{
    return m_host->Run(L"IQorBatchGet::GetFiles", Args(window, flags), [&] {
        if (!m_prepared)
            Fail(E_UNEXPECTED, L"GetFiles before Prepare.");
        for (const Entry& entry : m_entries)
            m_host->model.WriteLocalCopy(entry.fileId, entry.version, L"");
        return S_OK;
    });
}

} // namespace

IQorBatchGet* NewBatchGet(std::shared_ptr<HostState> host)
{
    return new CQorBatchGet(std::move(host));
}

} // namespace testhost
