// CQorFolder: a folder of the test vault (IQorFolder): its id, name and local path, walks over its
// files and subfolders, and the folder operations on the real folder below the vault root.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorFolder final : public DispatchStub<IQorFolder> {
public:
    CQorFolder(std::shared_ptr<HostState> host, long folderId) : m_host(std::move(host)), m_id(folderId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorFolder
    STDMETHODIMP GetId(long* folderId) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetLocalPath(BSTR* path) override;
    STDMETHODIMP GetFirstFilePosition(IQorPosition** position) override;
    STDMETHODIMP GetNextFile(IQorPosition* position, IQorFile** file) override;
    STDMETHODIMP GetFirstSubFolderPosition(IQorPosition** position) override;
    STDMETHODIMP GetNextSubFolder(IQorPosition* position, IQorFolder** folder) override;
    STDMETHODIMP HasPermission(long permission, long fileId, VARIANT_BOOL* granted) override;
    STDMETHODIMP DeleteFile(long window, long fileId, long flags) override;
    STDMETHODIMP GetSubFolder(BSTR name, IQorFolder** folder) override;
    STDMETHODIMP AddFolder(long window, BSTR name, long flags) override;
    STDMETHODIMP AddFile(long window, BSTR sourcePath, BSTR name, long flags) override;

private:
    ~CQorFolder() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

HRESULT CQorFolder::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorFolder))
        *out = static_cast<IQorFolder*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorFolder::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorFolder::GetId(long* folderId)
{
    ResetOut(folderId);
    return m_host->Run(L"IQorFolder::GetId", Args(), [&] {
        RequireOut(folderId);
        *folderId = m_host->model.Folder(m_id).id;
        return S_OK;
    });
}

HRESULT CQorFolder::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorFolder::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(m_host->model.Folder(m_id).name);
        return S_OK;
    });
}

HRESULT CQorFolder::GetLocalPath(BSTR* path)
{
    ResetOut(path);
    return m_host->Run(L"IQorFolder::GetLocalPath", Args(), [&] {
        RequireOut(path);
        *path = AllocText(m_host->model.FolderPath(m_id));
        return S_OK;
    });
}

HRESULT CQorFolder::GetFirstFilePosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorFolder::GetFirstFilePosition", Args(), [&] {
        RequireOut(position);
        m_host->model.Folder(m_id);
        *position = NewPosition(m_host, L"files", m_host->model.FileIds(m_id));
        return S_OK;
    });
}

HRESULT CQorFolder::GetNextFile(IQorPosition* position, IQorFile** file)
{
    ResetOut(file);
    return m_host->Run(L"IQorFolder::GetNextFile", Args(), [&] {
        RequireOut(file);
        long fileId = 0;
        if (!NextPositionItem(position, L"files", fileId))
            return S_FALSE;
        *file = NewFile(m_host, fileId);
        return S_OK;
    });
}

HRESULT CQorFolder::GetFirstSubFolderPosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorFolder::GetFirstSubFolderPosition", Args(), [&] {
        RequireOut(position);
        m_host->model.Folder(m_id);
        *position = NewPosition(m_host, L"subfolders", m_host->model.SubFolderIds(m_id));
        return S_OK;
    });
}

HRESULT CQorFolder::GetNextSubFolder(IQorPosition* position, IQorFolder** folder)
{
    ResetOut(folder);
    return m_host->Run(L"IQorFolder::GetNextSubFolder", Args(), [&] {
        RequireOut(folder);
        long folderId = 0;
        if (!NextPositionItem(position, L"subfolders", folderId))
            return S_FALSE;
        *folder = NewFolder(m_host, folderId);
        return S_OK;
    });
}

HRESULT CQorFolder::HasPermission(long permission, long fileId, VARIANT_BOOL* granted)
{
    ResetOut(granted);
    return m_host->Run(L"IQorFolder::HasPermission", Args(permission, fileId), [&] {
        RequireOut(granted);
        m_host->model.Folder(m_id);
        bool denied = m_host->model.deniedFileIds.count(fileId) != 0;
        *granted = denied ? VARIANT_FALSE : VARIANT_TRUE;
        return S_OK;
    });
}

HRESULT CQorFolder::DeleteFile(long window, long fileId, long flags)
{
    return m_host->Run(L"IQorFolder::DeleteFile", Args(window, fileId, flags), [&] {
        m_host->model.RemoveFile(m_id, fileId);
        return S_OK;
    });
}

HRESULT CQorFolder::GetSubFolder(BSTR name, IQorFolder** folder)
{
    ResetOut(folder);
    return m_host->Run(L"IQorFolder::GetSubFolder", Args(name), [&] {
        RequireOut(folder);
        long folderId = m_host->model.SubFolderId(m_host->model.Folder(m_id).id, TextOf(name));
        if (!folderId)
            Fail(E_QOR_FOLDER_NOT_FOUND, L"The folder \"" + TextOf(name) + L"\" could not be found.");
        *folder = NewFolder(m_host, folderId);
        return S_OK;
    });
}

HRESULT CQorFolder::AddFolder(long window, BSTR name, long flags)
{
    return m_host->Run(L"IQorFolder::AddFolder", Args(window, name, flags), [&] {
        m_host->model.AddFolder(m_id, TextOf(name));
        return S_OK;
    });
}

HRESULT CQorFolder::AddFile(long window, BSTR sourcePath, BSTR name, long flags)
{
    return m_host->Run(L"IQorFolder::AddFile", Args(window, sourcePath, name, flags), [&] {
        long fileId = m_host->model.AddFileFromDisk(m_id, TextOf(sourcePath), TextOf(name));
        // A file added to the vault stays checked out to whoever added it until its first check-in.
        m_host->model.CheckOut(fileId, m_id, m_host->model.loggedInUserId, m_host->model.computerName);
        return S_OK;
    });
}

} // namespace

IQorFolder* NewFolder(std::shared_ptr<HostState> host, long folderId)
{
    return new CQorFolder(std::move(host), folderId);
}

} // namespace testhost
