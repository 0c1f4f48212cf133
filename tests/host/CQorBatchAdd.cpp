// CQorBatchAdd: the batch add utility of the test vault (IQorBatchAdd): local files added to vault
// folders on CommitAdd, each left checked out to the logged-in user until it is checked in.
#include <atomic>
#include "DiskFiles.h"
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorBatchAdd final : public DispatchStub<IQorBatchAdd> {
public:
    explicit CQorBatchAdd(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchAdd
    STDMETHODIMP AddFileFromPath(BSTR localPath, BSTR folderPath, long reserved, BSTR newName, long flags) override;
    STDMETHODIMP CommitAdd(long window, SAFEARRAY** results, long reserved1, long reserved2, long count) override;

private:
    struct Pending {
        std::wstring localPath;
        long folderId;
        std::wstring name;
        bool rename;  // flag 64: the local file moves to the new name
    };
    ~CQorBatchAdd() = default;
    BatchAddResultRecord Add(const Pending& pending);

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<Pending> m_pending;
};

HRESULT CQorBatchAdd::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchAdd))
        *out = static_cast<IQorBatchAdd*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchAdd::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// The destination is a vault folder; an empty or null name keeps the local file's name.
HRESULT CQorBatchAdd::AddFileFromPath(BSTR localPath, BSTR folderPath, long reserved, BSTR newName, long flags)
{
    return m_host->Run(L"IQorBatchAdd::AddFileFromPath", Args(localPath, folderPath, reserved, newName, flags), [&] {
        std::wstring source = TextOf(localPath);
        if (GetFileAttributesW(source.c_str()) == INVALID_FILE_ATTRIBUTES)
            Fail(HRESULT_FROM_WIN32(ERROR_FILE_NOT_FOUND), L"No local file " + source + L".");
        long folderId = m_host->model.FolderIdFromPath(TextOf(folderPath));
        if (!folderId)
            Fail(kQorFolderNotFound, L"The folder " + TextOf(folderPath) + L" is not in the vault.");
        std::wstring name = TextOf(newName);
        if (name.empty())
            name = source.substr(source.find_last_of(L"\\/") + 1);
        m_pending.push_back(Pending{source, folderId, name, (flags & 64) != 0});
        return S_OK;
    });
}

BatchAddResultRecord CQorBatchAdd::Add(const Pending& pending)
{
    VaultModel& model = m_host->model;
    std::wstring target = model.FolderPath(pending.folderId) + L"\\" + pending.name;
    BatchAddResultRecord row = {};
    row.path = AllocText(target);
    try {
        if (model.FileIdFromPath(target)) {
            row.result = kQorNameAlreadyExists;
            return row;
        }
        std::string content = ReadBytes(pending.localPath);
        row.fileId = model.AddFile(pending.folderId, pending.name, content);
        row.folderId = pending.folderId;
        model.File(row.fileId).neverCheckedIn = true;
        if (pending.rename && !SameText(pending.localPath, target))
            DeleteFileW(pending.localPath.c_str());
        model.CheckOut(row.fileId, row.folderId, model.loggedInUserId, model.computerName);
        row.result = S_OK;
    } catch (const HostFault& fault) {
        row.result = fault.code();
    }
    return row;
}

// One result row per added file, in the order added; the count must be the number of files added.
HRESULT CQorBatchAdd::CommitAdd(long window, SAFEARRAY** results, long reserved1, long reserved2, long count)
{
    ResetOut(results);
    return m_host->Run(L"IQorBatchAdd::CommitAdd", Args(window, reserved1, reserved2, count), [&] {
        RequireOut(results);
        if (count != static_cast<long>(m_pending.size()))
            Fail(E_INVALIDARG, L"CommitAdd for " + ArgNumber(count) + L" files, but " +
                                   ArgNumber(static_cast<long>(m_pending.size())) + L" were added.");
        SAFEARRAY* array = NewRecordArray(__uuidof(BatchAddResultRecord), static_cast<ULONG>(m_pending.size()));
        auto* rows = static_cast<BatchAddResultRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < m_pending.size(); ++i)
                rows[i] = Add(m_pending[i]);
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        m_pending.clear();
        *results = array;
        return S_OK;
    });
}

} // namespace

IQorBatchAdd* NewBatchAdd(std::shared_ptr<HostState> host)
{
    return new CQorBatchAdd(std::move(host));
}

} // namespace testhost
