// CQorBatchCardUpdate: the batch card update utility of the test vault (IQorBatchCardUpdate and
// IQorBatchCardUpdateFolders, one pointer): values set by variable id, written on Commit, which
// reports each value it could not write. A file value goes to the configuration named, or with the
// flag for all configurations to the file's own values and every configuration it has.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

// Variable flags under which a value may be written without the file being checked out.
constexpr long kWritableWithoutCheckOut = 0x4 | 0x8;
// The file value flag that writes every configuration of the file, whatever configuration is named.
constexpr long kAllConfigurations = 0x2;

class CQorBatchCardUpdate final : public DispatchStub<IQorBatchCardUpdateFolders> {
public:
    explicit CQorBatchCardUpdate(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchCardUpdate
    STDMETHODIMP SetFileValue(long fileId, long variableId, VARIANT value, BSTR configuration, long flags) override;
    STDMETHODIMP Commit(SAFEARRAY** errors, long* count) override;
    // IQorBatchCardUpdateFolders
    STDMETHODIMP SetFolderValue(long folderId, long variableId, VARIANT value, long flags) override;

private:
    struct Pending {
        long fileId;    // 0 for a folder value
        long folderId;  // 0 for a file value
        long variableId;
        std::wstring configuration;
        long flags;
        HostVariant value;
    };
    ~CQorBatchCardUpdate() = default;
    // The code of a value that cannot be written, or S_OK after writing it.
    HRESULT Write(const Pending& pending);

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<Pending> m_pending;
};

HRESULT CQorBatchCardUpdate::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IQorBatchCardUpdate) || IsEqualIID(riid, IID_IQorBatchCardUpdateFolders))
        *out = static_cast<IQorBatchCardUpdateFolders*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchCardUpdate::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorBatchCardUpdate::SetFileValue(long fileId, long variableId, VARIANT value, BSTR configuration, long flags)
{
    return m_host->Run(L"IQorBatchCardUpdate::SetFileValue", Args(fileId, variableId, value, configuration, flags),
                       [&] {
        m_pending.push_back(Pending{fileId, 0, variableId, TextOf(configuration), flags, HostVariant(value)});
        return S_OK;
    });
}

HRESULT CQorBatchCardUpdate::SetFolderValue(long folderId, long variableId, VARIANT value, long flags)
{
    return m_host->Run(L"IQorBatchCardUpdateFolders::SetFolderValue", Args(folderId, variableId, value, flags), [&] {
        m_pending.push_back(Pending{0, folderId, variableId, L"", flags, HostVariant(value)});
        return S_OK;
    });
}

HRESULT CQorBatchCardUpdate::Write(const Pending& pending)
{
    VaultModel& model = m_host->model;
    VariableRecord* variable = model.FindVariable(pending.variableId);
    if (!variable)
        return kQorVariableNotFound;
    if (pending.folderId) {
        if (!model.FindFolder(pending.folderId))
            return kQorFolderNotFound;
        model.SetFolderCardValue(pending.folderId, variable->name, pending.value);
        return S_OK;
    }
    FileRecord* file = model.FindFile(pending.fileId);
    if (!file)
        return kQorFileNotFound;
    if (!(variable->flags & kWritableWithoutCheckOut) && file->checkedOutUserId != model.loggedInUserId)
        return kQorFileNotLockedByYou;
    if (!(pending.flags & kAllConfigurations)) {
        model.SetCardValue(pending.fileId, variable->name, pending.configuration, pending.value);
        return S_OK;
    }
    model.SetCardValue(pending.fileId, variable->name, L"", pending.value);
    for (const std::wstring& configuration : file->configurations)
        model.SetCardValue(pending.fileId, variable->name, configuration, pending.value);
    return S_OK;
}

// Writes every value; each one that cannot be written gives an error record (file id, folder id,
// variable id, code) and the others are written all the same. The count pointer may be null.
HRESULT CQorBatchCardUpdate::Commit(SAFEARRAY** errors, long* count)
{
    ResetOut(errors);
    ResetOut(count);
    return m_host->Run(L"IQorBatchCardUpdate::Commit", Args(), [&] {
        RequireOut(errors);
        std::vector<CardUpdateErrorRecord> failed;
        for (const Pending& pending : m_pending) {
            HRESULT hr = Write(pending);
            if (FAILED(hr))
                failed.push_back(CardUpdateErrorRecord{pending.fileId, pending.folderId, pending.variableId, hr});
        }
        m_pending.clear();
        SAFEARRAY* array = NewRecordArray(__uuidof(CardUpdateErrorRecord), static_cast<ULONG>(failed.size()));
        std::copy(failed.begin(), failed.end(), static_cast<CardUpdateErrorRecord*>(array->pvData));
        *errors = array;
        if (count)
            *count = static_cast<long>(failed.size());
        return S_OK;
    });
}

} // namespace

IQorBatchCardUpdateFolders* NewBatchCardUpdate(std::shared_ptr<HostState> host)
{
    return new CQorBatchCardUpdate(std::move(host));
}

} // namespace testhost
