// CQorFile: a file of the test vault, answering IQorFile, IQorFileMover and IQorFileCheckOutInfo with
// one slot order, and IQorFileVersions: ids, names, versions, check-out state, local copies, card values.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorFile final : public DispatchStub<IQorFileCheckOutInfo>, public DispatchStub<IQorFileVersions> {
public:
    CQorFile(std::shared_ptr<HostState> host, long fileId) : m_host(std::move(host)), m_id(fileId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorFile
    STDMETHODIMP GetId(long* fileId) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetLocalPathInFolder(long folderId, BSTR* path) override;
    STDMETHODIMP GetCurrentVersion(long* versionNumber) override;
    STDMETHODIMP GetCurrentRevision(BSTR* revision) override;
    STDMETHODIMP GetCurrentState(IQorWorkflowState** state) override;
    STDMETHODIMP IsCheckedOut(VARIANT_BOOL* checkedOut) override;
    STDMETHODIMP CheckOut(long folderId, long window, long flags) override;
    STDMETHODIMP CheckIn(long window, BSTR comment, long flags, long reserved) override;
    STDMETHODIMP GetCheckedOutFolderId(long* folderId) override;
    STDMETHODIMP GetCheckedOutUserId(long* userId) override;
    STDMETHODIMP GetCheckedOutComputer(BSTR* computer) override;
    STDMETHODIMP GetLocalCopy(long window, VARIANT versionNumber, VARIANT folder, long flags, BSTR text) override;
    STDMETHODIMP Rename(long window, BSTR newName, long flags) override;
    STDMETHODIMP Move(long window, long oldFolderId, long newFolderId, long flags) override;
    STDMETHODIMP GetCardVariables(BSTR configuration, IQorCardVariables** values) override;
    STDMETHODIMP GetConfigurations(VARIANT versionNumber, IQorStringList** configurations) override;

    // IQorFileVersions
    STDMETHODIMP GetFirstVersionPosition(IQorPosition** position) override;
    STDMETHODIMP GetNextVersion(IQorPosition* position, IQorVersion** version) override;
    STDMETHODIMP GetCurrentVersionNumber(long* versionNumber) override;
    STDMETHODIMP GetVersion(long versionNumber, IQorVersion** version) override;

private:
    ~CQorFile() = default;
    FileRecord& File() { return m_host->model.File(m_id); }

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

HRESULT CQorFile::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorFile) ||
        IsEqualIID(riid, IID_IQorFileMover) || IsEqualIID(riid, IID_IQorFileCheckOutInfo))
        *out = static_cast<IQorFileCheckOutInfo*>(this);
    else if (IsEqualIID(riid, IID_IQorFileVersions))
        *out = static_cast<IQorFileVersions*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorFile::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorFile::GetId(long* fileId)
{
    ResetOut(fileId);
    return m_host->Run(L"IQorFile::GetId", Args(), [&] {
        RequireOut(fileId);
        *fileId = File().id;
        return S_OK;
    });
}

HRESULT CQorFile::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorFile::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(File().name);
        return S_OK;
    });
}

HRESULT CQorFile::GetLocalPathInFolder(long folderId, BSTR* path)
{
    ResetOut(path);
    return m_host->Run(L"IQorFile::GetLocalPathInFolder", Args(folderId), [&] {
        RequireOut(path);
        if (File().folderId != folderId)
            Fail(E_INVALIDARG, L"The file " + File().name + L" is not in folder " + ArgNumber(folderId) + L".");
        *path = AllocText(m_host->model.FilePath(m_id));
        return S_OK;
    });
}

HRESULT CQorFile::GetCurrentVersion(long* versionNumber)
{
    ResetOut(versionNumber);
    return m_host->Run(L"IQorFile::GetCurrentVersion", Args(), [&] {
        RequireOut(versionNumber);
        *versionNumber = static_cast<long>(File().versions.size());
        return S_OK;
    });
}

HRESULT CQorFile::GetCurrentRevision(BSTR* revision)
{
    ResetOut(revision);
    return m_host->Run(L"IQorFile::GetCurrentRevision", Args(), [&] {
        RequireOut(revision);
        *revision = AllocText(File().versions.back().revision);
        return S_OK;
    });
}

HRESULT CQorFile::GetCurrentState(IQorWorkflowState** state)
{
    ResetOut(state);
    return m_host->Run(L"IQorFile::GetCurrentState", Args(), [&] {
        RequireOut(state);
        long stateId = File().stateId;
        if (!m_host->model.FindState(stateId))
            Fail(E_FAIL, L"The file " + File().name + L" has no workflow state.");
        *state = NewWorkflowState(m_host, stateId);
        return S_OK;
    });
}

HRESULT CQorFile::IsCheckedOut(VARIANT_BOOL* checkedOut)
{
    ResetOut(checkedOut);
    return m_host->Run(L"IQorFile::IsCheckedOut", Args(), [&] {
        RequireOut(checkedOut);
        *checkedOut = File().checkedOutUserId != 0 ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    });
}

HRESULT CQorFile::CheckOut(long folderId, long window, long flags)
{
    return m_host->Run(L"IQorFile::CheckOut", Args(folderId, window, flags), [&] {
        if (File().folderId != folderId)
            Fail(E_INVALIDARG, L"The file " + File().name + L" is not in folder " + ArgNumber(folderId) + L".");
        m_host->model.CheckOut(m_id, folderId, m_host->model.loggedInUserId, m_host->model.computerName);
        return S_OK;
    });
}

HRESULT CQorFile::CheckIn(long window, BSTR comment, long flags, long reserved)
{
    return m_host->Run(L"IQorFile::CheckIn", Args(window, comment, flags, reserved), [&] {
        bool overwriteLatest = (flags & 0x40) != 0;
        m_host->model.CheckIn(m_id, m_host->model.loggedInUserId, TextOf(comment), overwriteLatest);
        return S_OK;
    });
}

HRESULT CQorFile::GetCheckedOutFolderId(long* folderId)
{
    ResetOut(folderId);
    return m_host->Run(L"IQorFile::GetCheckedOutFolderId", Args(), [&] {
        RequireOut(folderId);
        *folderId = File().checkedOutFolderId;
        return S_OK;
    });
}

HRESULT CQorFile::GetCheckedOutUserId(long* userId)
{
    ResetOut(userId);
    return m_host->Run(L"IQorFile::GetCheckedOutUserId", Args(), [&] {
        RequireOut(userId);
        *userId = File().checkedOutUserId;
        return S_OK;
    });
}

HRESULT CQorFile::GetCheckedOutComputer(BSTR* computer)
{
    ResetOut(computer);
    return m_host->Run(L"IQorFile::GetCheckedOutComputer", Args(), [&] {
        RequireOut(computer);
        *computer = AllocText(File().checkedOutComputer);
        return S_OK;
    });
}

HRESULT CQorFile::GetLocalCopy(long window, VARIANT versionNumber, VARIANT folder, long flags, BSTR text)
{
    return m_host->Run(L"IQorFile::GetLocalCopy", Args(window, versionNumber, folder, flags, text), [&] {
        long version = VersionArgument(versionNumber);
        // The folder names the file's own place: its folder id, or its folder's or its own local path.
        bool ownPlace = false;
        if (folder.vt == VT_I4)
            ownPlace = folder.lVal == File().folderId;
        else if (folder.vt == VT_BSTR)
            ownPlace = SameText(TextOf(folder.bstrVal), m_host->model.FilePath(m_id)) ||
                       m_host->model.FolderIdFromPath(TextOf(folder.bstrVal)) == File().folderId;
        if (!ownPlace)
            Fail(E_INVALIDARG, L"GetLocalCopy of " + File().name + L" names another folder: " +
                                   HostVariant::Describe(folder));
        m_host->model.WriteLocalCopy(m_id, version, L"");
        return S_OK;
    });
}

HRESULT CQorFile::Rename(long window, BSTR newName, long flags)
{
    return m_host->Run(L"IQorFile::Rename", Args(window, newName, flags), [&] {
        m_host->model.RenameFile(m_id, TextOf(newName));
        return S_OK;
    });
}

HRESULT CQorFile::Move(long window, long oldFolderId, long newFolderId, long flags)
{
    return m_host->Run(L"IQorFile::Move", Args(window, oldFolderId, newFolderId, flags), [&] {
        m_host->model.MoveFileToFolder(m_id, oldFolderId, newFolderId);
        return S_OK;
    });
}

HRESULT CQorFile::GetCardVariables(BSTR configuration, IQorCardVariables** values)
{
    ResetOut(values);
    return m_host->Run(L"IQorFile::GetCardVariables", Args(configuration), [&] {
        RequireOut(values);
        File();
        *values = NewCardVariables(m_host, m_id);
        return S_OK;
    });
}

HRESULT CQorFile::GetConfigurations(VARIANT versionNumber, IQorStringList** configurations)
{
    ResetOut(configurations);
    return m_host->Run(L"IQorFile::GetConfigurations", Args(versionNumber), [&] {
        RequireOut(configurations);
        VersionArgument(versionNumber);
        *configurations = NewStringList(m_host, File().configurations);
        return S_OK;
    });
}

HRESULT CQorFile::GetFirstVersionPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorFileVersions::GetFirstVersionPosition", Args(), [&] {
        RequireOut(position);
        std::vector<long> numbers;
        for (const VersionRecord& version : File().versions)
            numbers.push_back(version.number);
        *position = NewPosition(m_host, L"versions", numbers);
        return S_OK;
    });
}

HRESULT CQorFile::GetNextVersion(IQorPosition* position, IQorVersion** version)
{
    ResetOut(version);
    return m_host->Run(L"IQorFileVersions::GetNextVersion", Args(), [&] {
        RequireOut(version);
        long number = 0;
        if (!NextPositionItem(position, L"versions", number))
            return S_FALSE;
        *version = NewVersion(m_host, m_id, number);
        return S_OK;
    });
}

HRESULT CQorFile::GetCurrentVersionNumber(long* versionNumber)
{
    ResetOut(versionNumber);
    return m_host->Run(L"IQorFileVersions::GetCurrentVersionNumber", Args(), [&] {
        RequireOut(versionNumber);
        *versionNumber = static_cast<long>(File().versions.size());
        return S_OK;
    });
}

HRESULT CQorFile::GetVersion(long versionNumber, IQorVersion** version)
{
    ResetOut(version);
    return m_host->Run(L"IQorFileVersions::GetVersion", Args(versionNumber), [&] {
        RequireOut(version);
        if (versionNumber < 1 || versionNumber > static_cast<long>(File().versions.size()))
            Fail(E_INVALIDARG, L"The file " + File().name + L" has no version " + ArgNumber(versionNumber) + L".");
        *version = NewVersion(m_host, m_id, versionNumber);
        return S_OK;
    });
}

} // namespace

IQorFile* NewFile(std::shared_ptr<HostState> host, long fileId)
{
    return new CQorFile(std::move(host), fileId);
}

} // namespace testhost
