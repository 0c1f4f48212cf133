// CQorVault: the test vault object, answering IQorVault, IQorVaultExtended and IQorVaultNewer with one
// slot order, and the user, variable and workflow managers of the same vault.
#include <atomic>
#include "DispatchStub.h"
#include "ErrorTexts.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorVault final : public DispatchStub<IQorVaultNewer>,
                        public DispatchStub<IQorUserMgrExtended>,
                        public DispatchStub<IQorVariableMgr>,
                        public DispatchStub<IQorWorkflowMgr> {
public:
    explicit CQorVault(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorVault
    STDMETHODIMP GetRootFolderPath(BSTR* path) override;
    STDMETHODIMP GetFileFromPath(BSTR path, IQorFile** file, IQorFolder** folder) override;
    STDMETHODIMP GetFolderFromPath(BSTR path, IQorFolder** folder) override;
    STDMETHODIMP GetErrorText(long code, BSTR* name, BSTR* description) override;
    STDMETHODIMP CreateUtility(QorUtilKind kind, IDispatch** utility) override;
    STDMETHODIMP BrowseForFolder(long window, BSTR caption, IQorFolder** folder) override;
    STDMETHODIMP BrowseForFiles(long window, long flags, BSTR filter, long reserved1, long reserved2,
                                long reserved3, BSTR title, IQorStringList** files) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetVersion(long* major, long* minor) override;
    STDMETHODIMP ReportDialogWindows(long reserved, long window) override;
    STDMETHODIMP GetDictionary(BSTR name, long create, IQorDictionary** dictionary) override;
    STDMETHODIMP GetObject(long kind, long objectId, IDispatch** object) override;

    // IQorUserMgr
    STDMETHODIMP GetLoggedInUser(IQorUser** user) override;
    STDMETHODIMP GetFirstUserPosition(IQorPosition** position) override;
    STDMETHODIMP GetNextUser(IQorPosition* position, IQorUser** user) override;
    STDMETHODIMP GetFirstGroupPosition(IQorPosition** position) override;
    STDMETHODIMP GetNextGroup(IQorPosition* position, IQorUserGroup** group) override;
    STDMETHODIMP GetUser(VARIANT name, IQorUser** user) override;
    STDMETHODIMP GetGroup(VARIANT name, IQorUserGroup** group) override;

    // IQorVariableMgr
    STDMETHODIMP GetVariable(VARIANT name, IQorVariable** variable) override;
    STDMETHODIMP GetFirstVariablePosition(IQorPosition** position) override;
    STDMETHODIMP GetNextVariable(IQorPosition* position, IQorVariable** variable) override;

    // IQorWorkflowMgr
    STDMETHODIMP GetFirstWorkflowPosition(IQorPosition** position) override;
    STDMETHODIMP GetNextWorkflow(IQorPosition* position, IQorWorkflow** workflow) override;

private:
    ~CQorVault() = default;
    IDispatch* AsDispatch() { return static_cast<IQorVaultNewer*>(this); }

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
};

// A name argument of the managers: a VT_BSTR text.
std::wstring NameArgument(const VARIANT& name)
{
    if (name.vt != VT_BSTR)
        Fail(E_INVALIDARG, L"The name must be a text.");
    return TextOf(name.bstrVal);
}

HRESULT CQorVault::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorVault) ||
        IsEqualIID(riid, IID_IQorVaultExtended) || IsEqualIID(riid, IID_IQorVaultNewer))
        *out = static_cast<IQorVaultNewer*>(this);
    else if (IsEqualIID(riid, IID_IQorUserMgr) || IsEqualIID(riid, IID_IQorUserMgrExtended))
        *out = static_cast<IQorUserMgrExtended*>(this);
    else if (IsEqualIID(riid, IID_IQorVariableMgr))
        *out = static_cast<IQorVariableMgr*>(this);
    else if (IsEqualIID(riid, IID_IQorWorkflowMgr))
        *out = static_cast<IQorWorkflowMgr*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorVault::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorVault::GetRootFolderPath(BSTR* path)
{
    ResetOut(path);
    return m_host->Run(L"IQorVault::GetRootFolderPath", Args(), [&] {
        RequireOut(path);
        *path = AllocText(m_host->model.RootPath());
        return S_OK;
    });
}

HRESULT CQorVault::GetFileFromPath(BSTR path, IQorFile** file, IQorFolder** folder)
{
    ResetOut(file);
    ResetOut(folder);
    return m_host->Run(L"IQorVault::GetFileFromPath", Args(path), [&] {
        RequireOut(file);
        long fileId = m_host->model.FileIdFromPath(TextOf(path));
        if (!fileId)
            return S_FALSE;
        *file = NewFile(m_host, fileId);
        if (folder)
            *folder = NewFolder(m_host, m_host->model.File(fileId).folderId);
        return S_OK;
    });
}

HRESULT CQorVault::GetFolderFromPath(BSTR path, IQorFolder** folder)
{
    ResetOut(folder);
    return m_host->Run(L"IQorVault::GetFolderFromPath", Args(path), [&] {
        RequireOut(folder);
        long folderId = m_host->model.FolderIdFromPath(TextOf(path));
        if (!folderId)
            return S_FALSE;
        *folder = NewFolder(m_host, folderId);
        return S_OK;
    });
}

HRESULT CQorVault::GetErrorText(long code, BSTR* name, BSTR* description)
{
    ResetOut(name);
    ResetOut(description);
    return m_host->Run(L"IQorVault::GetErrorText", Args(code), [&] {
        RequireOut(description);
        ErrorText text = HostErrorText(code);
        *description = AllocText(text.description);
        if (name)
            *name = AllocText(text.name);
        return S_OK;
    });
}

HRESULT CQorVault::CreateUtility(QorUtilKind kind, IDispatch** utility)
{
    ResetOut(utility);
    long kindNumber = kind;
    return m_host->Run(L"IQorVault::CreateUtility", Args(kindNumber), [&] {
        RequireOut(utility);
        switch (kind) {
        case QorUtil_BatchGet:
            *utility = NewBatchGet(m_host);
            break;
        case QorUtil_BatchListing:
            *utility = NewBatchListing(m_host);
            break;
        case QorUtil_BatchAdd:
            *utility = NewBatchAdd(m_host);
            break;
        case QorUtil_BatchCheckIn:
            *utility = NewBatchCheckIn(m_host);
            break;
        case QorUtil_BatchCardUpdate:
            *utility = NewBatchCardUpdate(m_host);
            break;
        case QorUtil_BatchReferences:
            *utility = NewBatchReferences(m_host);
            break;
        case QorUtil_VariableManager: {
            IQorVariableMgr* manager = this;
            manager->AddRef();
            *utility = manager;
            break;
        }
        default:
            Fail(E_INVALIDARG, L"Unknown utility kind " + ArgNumber(kindNumber) + L".");
        }
        return S_OK;
    });
}

HRESULT CQorVault::BrowseForFolder(long window, BSTR caption, IQorFolder** folder)
{
    ResetOut(folder);
    return m_host->Run(L"IQorVault::BrowseForFolder", Args(window, caption), [&] {
        RequireOut(folder);
        if (m_host->browseFolderAnswers.empty())
            return S_FALSE;
        long folderId = m_host->browseFolderAnswers.front();
        m_host->browseFolderAnswers.pop_front();
        if (!folderId)
            return S_FALSE;
        m_host->model.Folder(folderId);
        *folder = NewFolder(m_host, folderId);
        return S_OK;
    });
}

HRESULT CQorVault::BrowseForFiles(long window, long flags, BSTR filter, long reserved1, long reserved2,
                                  long reserved3, BSTR title, IQorStringList** files)
{
    ResetOut(files);
    return m_host->Run(L"IQorVault::BrowseForFiles",
                       Args(window, flags, filter, reserved1, reserved2, reserved3, title), [&] {
        RequireOut(files);
        if (m_host->browseFilesAnswers.empty())
            return S_FALSE;
        std::vector<std::wstring> chosen = std::move(m_host->browseFilesAnswers.front());
        m_host->browseFilesAnswers.pop_front();
        *files = NewStringList(m_host, std::move(chosen));
        return S_OK;
    });
}

HRESULT CQorVault::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorVault::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(m_host->model.vaultName);
        return S_OK;
    });
}

HRESULT CQorVault::GetVersion(long* major, long* minor)
{
    ResetOut(major);
    ResetOut(minor);
    return m_host->Run(L"IQorVault::GetVersion", Args(), [&] {
        RequireOut(major);
        RequireOut(minor);
        *major = m_host->model.versionMajor;
        *minor = m_host->model.versionMinor;
        return S_OK;
    });
}

HRESULT CQorVault::ReportDialogWindows(long reserved, long window)
{
    return m_host->Run(L"IQorVault::ReportDialogWindows", Args(reserved, window), [&] { return S_OK; });
}

HRESULT CQorVault::GetDictionary(BSTR name, long create, IQorDictionary** dictionary)
{
    ResetOut(dictionary);
    return m_host->Run(L"IQorVault::GetDictionary", Args(name, create), [&] {
        RequireOut(dictionary);
        std::wstring dictionaryName = TextOf(name);
        if (dictionaryName.empty())
            Fail(E_INVALIDARG, L"A dictionary needs a name.");
        if (!m_host->model.FindDictionary(dictionaryName)) {
            if (!create)
                return S_FALSE;
            m_host->model.CreateDictionary(dictionaryName);
        }
        *dictionary = NewDictionary(m_host, dictionaryName);
        return S_OK;
    });
}

HRESULT CQorVault::GetObject(long kind, long objectId, IDispatch** object)
{
    ResetOut(object);
    return m_host->Run(L"IQorVault::GetObject", Args(kind, objectId), [&] {
        RequireOut(object);
        if (kind == QorObject_File) {
            if (!m_host->model.FindFile(objectId))
                return S_FALSE;
            *object = NewFile(m_host, objectId);
        } else if (kind == QorObject_Folder) {
            if (!m_host->model.FindFolder(objectId))
                return S_FALSE;
            *object = NewFolder(m_host, objectId);
        } else {
            Fail(E_INVALIDARG, L"Unknown object kind " + ArgNumber(kind) + L".");
        }
        return S_OK;
    });
}

HRESULT CQorVault::GetLoggedInUser(IQorUser** user)
{
    ResetOut(user);
    return m_host->Run(L"IQorUserMgr::GetLoggedInUser", Args(), [&] {
        RequireOut(user);
        if (!m_host->model.FindUser(m_host->model.loggedInUserId))
            Fail(E_FAIL, L"Nobody is logged in.");
        *user = NewUser(m_host, m_host->model.loggedInUserId);
        return S_OK;
    });
}

HRESULT CQorVault::GetFirstUserPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorUserMgr::GetFirstUserPosition", Args(), [&] {
        RequireOut(position);
        *position = NewPosition(m_host, L"users", m_host->model.UserIds());
        return S_OK;
    });
}

HRESULT CQorVault::GetNextUser(IQorPosition* position, IQorUser** user)
{
    ResetOut(user);
    return m_host->Run(L"IQorUserMgr::GetNextUser", Args(), [&] {
        RequireOut(user);
        long userId = 0;
        if (!NextPositionItem(position, L"users", userId))
            return S_FALSE;
        *user = NewUser(m_host, userId);
        return S_OK;
    });
}

HRESULT CQorVault::GetFirstGroupPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorUserMgr::GetFirstGroupPosition", Args(), [&] {
        RequireOut(position);
        *position = NewPosition(m_host, L"groups", m_host->model.GroupIds());
        return S_OK;
    });
}

HRESULT CQorVault::GetNextGroup(IQorPosition* position, IQorUserGroup** group)
{
    ResetOut(group);
    return m_host->Run(L"IQorUserMgr::GetNextGroup", Args(), [&] {
        RequireOut(group);
        long groupId = 0;
        if (!NextPositionItem(position, L"groups", groupId))
            return S_FALSE;
        *group = NewUserGroup(m_host, groupId);
        return S_OK;
    });
}

HRESULT CQorVault::GetUser(VARIANT name, IQorUser** user)
{
    ResetOut(user);
    return m_host->Run(L"IQorUserMgr::GetUser", Args(name), [&] {
        RequireOut(user);
        UserRecord* found = m_host->model.FindUserByName(NameArgument(name));
        if (!found)
            return S_FALSE;
        *user = NewUser(m_host, found->id);
        return S_OK;
    });
}

HRESULT CQorVault::GetGroup(VARIANT name, IQorUserGroup** group)
{
    ResetOut(group);
    return m_host->Run(L"IQorUserMgr::GetGroup", Args(name), [&] {
        RequireOut(group);
        GroupRecord* found = m_host->model.FindGroupByName(NameArgument(name));
        if (!found)
            return S_FALSE;
        *group = NewUserGroup(m_host, found->id);
        return S_OK;
    });
}

HRESULT CQorVault::GetVariable(VARIANT name, IQorVariable** variable)
{
    ResetOut(variable);
    return m_host->Run(L"IQorVariableMgr::GetVariable", Args(name), [&] {
        RequireOut(variable);
        VariableRecord* found = m_host->model.FindVariableByName(NameArgument(name));
        if (!found)
            return S_FALSE;
        *variable = NewVariable(m_host, found->id);
        return S_OK;
    });
}

HRESULT CQorVault::GetFirstVariablePosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorVariableMgr::GetFirstVariablePosition", Args(), [&] {
        RequireOut(position);
        *position = NewPosition(m_host, L"variables", m_host->model.VariableIds());
        return S_OK;
    });
}

HRESULT CQorVault::GetNextVariable(IQorPosition* position, IQorVariable** variable)
{
    ResetOut(variable);
    return m_host->Run(L"IQorVariableMgr::GetNextVariable", Args(), [&] {
        RequireOut(variable);
        long variableId = 0;
        if (!NextPositionItem(position, L"variables", variableId))
            return S_FALSE;
        *variable = NewVariable(m_host, variableId);
        return S_OK;
    });
}

HRESULT CQorVault::GetFirstWorkflowPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorWorkflowMgr::GetFirstWorkflowPosition", Args(), [&] {
        RequireOut(position);
        *position = NewPosition(m_host, L"workflows", m_host->model.WorkflowIds(), IsNullAnswer::FalseWhileItems);
        return S_OK;
    });
}

HRESULT CQorVault::GetNextWorkflow(IQorPosition* position, IQorWorkflow** workflow)
{
    ResetOut(workflow);
    return m_host->Run(L"IQorWorkflowMgr::GetNextWorkflow", Args(), [&] {
        RequireOut(workflow);
        long workflowId = 0;
        if (!NextPositionItem(position, L"workflows", workflowId))
            return S_FALSE;
        *workflow = NewWorkflow(m_host, workflowId);
        return S_OK;
    });
}

} // namespace

IQorVaultNewer* NewVault(std::shared_ptr<HostState> host)
{
    return new CQorVault(std::move(host));
}

} // namespace testhost
