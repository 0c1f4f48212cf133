// CQorBatchCheckIn: the batch check-in utility of the test vault (IQorBatchCheckIn): the selected
// files are checked in, each as a new version from its local copy, with one comment.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorBatchCheckIn final : public DispatchStub<IQorBatchCheckIn> {
public:
    explicit CQorBatchCheckIn(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchCheckIn
    STDMETHODIMP SetComment(BSTR comment) override;
    STDMETHODIMP AddSelection(IDispatch* vault, SAFEARRAY* selection) override;
    STDMETHODIMP CreateTree(long window, long flags, long reserved, VARIANT* tree) override;
    STDMETHODIMP CheckIn(long window, long flags) override;

private:
    ~CQorBatchCheckIn() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::wstring m_comment;
    std::vector<QorIdPairRecord> m_selection;
    bool m_treeCreated = false;
};

HRESULT CQorBatchCheckIn::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchCheckIn))
        *out = static_cast<IQorBatchCheckIn*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchCheckIn::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorBatchCheckIn::SetComment(BSTR comment)
{
    return m_host->Run(L"IQorBatchCheckIn::SetComment", Args(comment), [&] {
        m_comment = TextOf(comment);
        return S_OK;
    });
}

// The array stays the caller's.
HRESULT CQorBatchCheckIn::AddSelection(IDispatch* vault, SAFEARRAY* selection)
{
    return m_host->Run(L"IQorBatchCheckIn::AddSelection", Args(), [&] {
        if (!vault)
            Fail(E_POINTER, L"The vault is missing.");
        std::vector<QorIdPairRecord> added;
        ReadRecordArray<QorIdPairRecord>(selection, L"QorIdPairRecord", [&](const QorIdPairRecord& pair) {
            if (m_host->model.File(pair.fileId).folderId != pair.folderId)
                Fail(E_INVALIDARG, L"The file " + ArgNumber(pair.fileId) + L" is not in folder " +
                                       ArgNumber(pair.folderId) + L".");
            added.push_back(pair);
        });
        m_selection.insert(m_selection.end(), added.begin(), added.end());
        return S_OK;
    });
}

HRESULT CQorBatchCheckIn::CreateTree(long window, long flags, long reserved, VARIANT* tree)
{
    ResetOut(tree);
    return m_host->Run(L"IQorBatchCheckIn::CreateTree", Args(window, flags, reserved), [&] {
        m_treeCreated = true;
        return S_OK;
    });
}

// Checks in every selected file; a file that cannot be checked in does not stop the others, and the
// first failure is the result.
HRESULT CQorBatchCheckIn::CheckIn(long window, long flags)
{
    return m_host->Run(L"IQorBatchCheckIn::CheckIn", Args(window, flags), [&] {
        if (!m_treeCreated)
            Fail(E_UNEXPECTED, L"CheckIn before CreateTree.");
        HostFault first(S_OK, L"");
        for (const QorIdPairRecord& pair : m_selection) {
            try {
                m_host->model.CheckIn(pair.fileId, m_host->model.loggedInUserId, m_comment, false);
            } catch (const HostFault& fault) {
                if (SUCCEEDED(first.code()))
                    first = fault;
            }
        }
        m_selection.clear();
        if (FAILED(first.code()))
            throw first;
        return S_OK;
    });
}

} // namespace

IQorBatchCheckIn* NewBatchCheckIn(std::shared_ptr<HostState> host)
{
    return new CQorBatchCheckIn(std::move(host));
}

} // namespace testhost
