// The walk over a vault folder's files and sub-folders, and the parent folder of a path.
#include "triggers/FolderFiles.h"
#include "QorPtr.h"

void CollectFolderFiles(IQorVault* vault, long folderId, CList<CString>& names, CList<long>& ids, CList<bool>& flags,
                        CList<long>& parents)
{
    ComPtr<IDispatch> object;
    if (!vault || FAILED(vault->GetObject(QorObject_Folder, folderId, &object)) || !object)
        return;
    ComPtr<IQorFolder> folder = QueryAs<IQorFolder>(object);
    if (!folder)
        return;

    ComPtr<IQorPosition> position;
    if (SUCCEEDED(folder->GetFirstFilePosition(&position))) {
        while (!PositionAtEnd(position.Get())) {
            ComPtr<IQorFile> file;
            _bstr_t name;
            long fileId = 0;
            if (FAILED(folder->GetNextFile(position.Get(), &file)) || !file || FAILED(file->GetName(name.GetAddress())) ||
                FAILED(file->GetId(&fileId)))
                break;
            names.AddTail(CString(name, name.length()));
            ids.AddTail(fileId);
            flags.AddTail(false);
            parents.AddTail(folderId);
        }
    }

    ComPtr<IQorPosition> subPosition;
    if (FAILED(folder->GetFirstSubFolderPosition(&subPosition)))
        return;
    while (!PositionAtEnd(subPosition.Get())) {
        ComPtr<IQorFolder> subFolder;
        long subFolderId = 0;
        if (FAILED(folder->GetNextSubFolder(subPosition.Get(), &subFolder)) || !subFolder ||
            FAILED(subFolder->GetId(&subFolderId)))
            break;
        CollectFolderFiles(vault, subFolderId, names, ids, flags, parents);
    }
}

long GetParentFolderId(IQorVault* vault, const CString& path)
{
    const wchar_t* text = path.GetString();
    const wchar_t* slash = wcsrchr(text, L'\\');
    if (!vault || !slash)
        return 0;
    ComPtr<IQorFolder> folder;
    long folderId = 0;
    if (vault->GetFolderFromPath(_bstr_t(CString(text, static_cast<int>(slash - text)).GetString()), &folder) != S_OK ||
        !folder || FAILED(folder->GetId(&folderId)))
        return 0;
    return folderId;
}
