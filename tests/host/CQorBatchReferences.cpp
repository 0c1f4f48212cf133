// CQorBatchReferences: the batch references utility of the test vault (IQorBatchReferences):
// references from a file to its sources, stored in the vault on Commit.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorBatchReferences final : public DispatchStub<IQorBatchReferences> {
public:
    explicit CQorBatchReferences(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchReferences
    STDMETHODIMP AddReferences(long fileId, SAFEARRAY* sources) override;
    STDMETHODIMP Prepare(long flags, VARIANT_BOOL* needsCommit) override;
    STDMETHODIMP Commit() override;

private:
    ~CQorBatchReferences() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<ReferenceRecord> m_pending;
};

HRESULT CQorBatchReferences::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchReferences))
        *out = static_cast<IQorBatchReferences*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchReferences::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// The array stays the caller's.
HRESULT CQorBatchReferences::AddReferences(long fileId, SAFEARRAY* sources)
{
    return m_host->Run(L"IQorBatchReferences::AddReferences", Args(fileId), [&] {
        m_host->model.File(fileId);
        std::vector<ReferenceRecord> added;
        ReadRecordArray<QorIdPairRecord>(sources, L"QorIdPairRecord", [&](const QorIdPairRecord& source) {
            if (m_host->model.File(source.fileId).folderId != source.folderId)
                Fail(E_INVALIDARG, L"The source " + ArgNumber(source.fileId) + L" is not in folder " +
                                       ArgNumber(source.folderId) + L".");
            added.push_back(ReferenceRecord{fileId, source.fileId, source.folderId});
        });
        m_pending.insert(m_pending.end(), added.begin(), added.end());
        return S_OK;
    });
}

HRESULT CQorBatchReferences::Prepare(long flags, VARIANT_BOOL* needsCommit)
{
    ResetOut(needsCommit);
    return m_host->Run(L"IQorBatchReferences::Prepare", Args(flags), [&] {
        RequireOut(needsCommit);
        *needsCommit = m_pending.empty() ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    });
}

HRESULT CQorBatchReferences::Commit()
{
    return m_host->Run(L"IQorBatchReferences::Commit", Args(), [&] {
        std::vector<ReferenceRecord>& references = m_host->model.references;
        references.insert(references.end(), m_pending.begin(), m_pending.end());
        m_pending.clear();
        return S_OK;
    });
}

} // namespace

IQorBatchReferences* NewBatchReferences(std::shared_ptr<HostState> host)
{
    return new CQorBatchReferences(std::move(host));
}

} // namespace testhost
