// The file and folder commands: their archived fields and their run (copy, move or rename, delete, create folder
// and move folder).
#include <windows.h>
#include <string>
#include "commands/FileCommands.h"
#include "model/Action.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "commands/CommandFailure.h"
#include "commands/CommandPaths.h"
#include "QorPtr.h"
#include "expand/VarHandler.h"
#include "VellText.h"

// Stores the file and folder commands and carries them out on the local disk or in the vault. A
// run expands the placeholders in its paths, refuses a path that an outside value would redirect,
// and then acts. Copy, move file and create folder ask the vault about the folder to choose
// between a vault call and a Windows call; delete follows its own flag, and move folder works on
// the disk alone. Changes that call for it set the owner's refresh flag, and false reports a
// failed command.
void CmdCopyFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << source << destination;
    else
        ar >> source >> destination;
}

void CmdMoveFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << oldName << newName;
    else
        ar >> oldName >> newName;
}

void CmdDeleteFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
    // The flag follows the path in both directions, so it stays outside the branch.
    SerializeFlag(ar, deleteFromVault);
}

void CmdCreateFolder::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << folderPath;
    else
        ar >> folderPath;
}

void CmdMoveFolder::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << oldName << newName;
    else
        ar >> oldName >> newName;
}

namespace {

long WindowValue(const ActionData& data)
{
    // The vault's methods take the window as a long. Window handles carry only 32 significant
    // bits, so nothing is lost in a 64-bit process.
    return HandleToLong(data.parentWindow);
}

bool EndsWithBackslash(const std::wstring& path)
{
    return !path.empty() && path.back() == L'\\';
}

bool LocalEntryExists(const std::wstring& path)
{
    // True for files and folders alike. Any failure to read the attributes, such as denied access,
    // counts as absent.
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// The refusal of a path that an outside value would redirect: the command's text and the path.
void ShowRefusedPath(ActionData& data, const std::wstring& text, const ExpandedText& path)
{
    ShowCommandFailure(data, text + L" : " + path.Text());
}

// The folder part with its trailing '\' and the name part.
PathParts SplitKeepingBackslash(const std::wstring& path)
{
    // "C:\a\b.txt" gives "C:\a\" and "b.txt", so folder + name is the full path again without
    // adding a separator.
    const std::wstring name = NameOfPath(path);
    return {path.substr(0, path.size() - name.size()), name};
}

}  // namespace

bool CmdCopyFile::Execute(ActionData& data)
{
    const std::wstring failureText = TsText(109, L"Error copying file").GetString();
    ExpandedText expandedSource;
    ExpandedText expandedDestination;
    {
        VarHandler handler(data);
        expandedSource = handler.Expand(source, false);
        expandedDestination = handler.Expand(destination, false);
    }
    // The check needs the ExpandedText, which still knows which characters came from outside; the
    // plain text taken from it below no longer does.
    if (!IsSafePathArgument(expandedSource)) {
        ShowRefusedPath(data, failureText, expandedSource);
        return false;
    }
    if (!IsSafePathArgument(expandedDestination)) {
        ShowRefusedPath(data, failureText, expandedDestination);
        return false;
    }
    IQorVault* vault = data.GetVault();
    if (!vault)
        return false;

    std::wstring sourcePath = expandedSource.Text();
    // A bare source name is looked for in the run's current folder. If the vault cannot give that
    // folder's path, the name stays bare and Windows resolves it against the process's current
    // directory.
    if (SplitPath(sourcePath).folder.empty()) {
        std::wstring folder;
        if (GetCurrentFolderLocalPath(data, folder))
            sourcePath = folder + L"\\" + sourcePath;
    }

    // A vault file without a local copy is fetched first; the copy below tells whether that worked.
    ComPtr<IQorFile> sourceFile;
    ComPtr<IQorFolder> sourceFolder;
    if (vault->GetFileFromPath(_bstr_t(sourcePath.c_str()), &sourceFile, &sourceFolder) == S_OK && sourceFile &&
        !LocalEntryExists(sourcePath)) {
        // VT_ERROR with DISP_E_PARAMNOTFOUND is how COM marks an optional argument as left out.
        _variant_t noVersion(DISP_E_PARAMNOTFOUND, VT_ERROR);
        _variant_t folder(sourcePath.c_str());
        sourceFile->GetLocalCopy(WindowValue(data), noVersion, folder, 1, _bstr_t(L""));
    }

    std::wstring destinationPath = expandedDestination.Text();
    PathParts destinationParts = SplitPath(destinationPath);
    // Unlike the source, a bare destination belongs to the process's current directory: "b.txt" in
    // "D:\work" becomes "D:\work\b.txt". The folder part is set too, as the vault lookup below
    // uses it.
    if (destinationParts.folder.empty()) {
        const std::wstring directory = CurrentDirectory();
        if (!directory.empty()) {
            destinationPath = directory + L"\\" + destinationPath;
            destinationParts.folder = directory;
        }
    }

    ComPtr<IQorFolder> destinationFolder;
    const HRESULT lookup = vault->GetFolderFromPath(_bstr_t(destinationParts.folder.c_str()), &destinationFolder);
    // Set before the outcome is known, so a copy that fails from here on requests a refresh as
    // well.
    m_owner->refresh = true;
    // S_FALSE means that the vault does not know the folder, so this is a plain copy on the disk.
    if (lookup == S_FALSE) {
        // CopyFileW needs a file name, not a folder: "D:\out\" with source "C:\a\b.txt" becomes
        // "D:\out\b.txt".
        if (EndsWithBackslash(destinationPath))
            destinationPath += SplitPath(sourcePath).name;
        // FALSE lets the copy replace an existing file.
        if (!CopyFileW(sourcePath.c_str(), destinationPath.c_str(), FALSE)) {
            ShowSystemFailure(data, failureText, sourcePath, GetLastError());
            return false;
        }
        return true;
    }
    if (FAILED(lookup) || !destinationFolder) {
        // A lookup that succeeded without giving a folder has no error code of its own, so
        // E_POINTER stands in for it.
        ShowVaultFailure(data, failureText, FAILED(lookup) ? lookup : E_POINTER);
        return false;
    }
    // A destination that ends in a backslash names only a folder, so no new name is passed on.
    const std::wstring name = EndsWithBackslash(destinationPath) ? std::wstring() : destinationParts.name;
    const HRESULT added = destinationFolder->AddFile(WindowValue(data), _bstr_t(sourcePath.c_str()),
                                                     _bstr_t(name.c_str()), 1);
    if (added != S_OK) {
        ShowVaultFailure(data, failureText, added);
        return false;
    }
    return true;
}

bool CmdMoveFile::Execute(ActionData& data)
{
    const std::wstring failureText = TsText(99, L"Error moving/renaming file").GetString();
    ExpandedText expandedOld;
    ExpandedText expandedNew;
    {
        VarHandler handler(data);
        expandedOld = handler.Expand(oldName, false);
        expandedNew = handler.Expand(newName, false);
    }
    if (!IsSafePathArgument(expandedOld)) {
        ShowRefusedPath(data, failureText, expandedOld);
        return false;
    }
    if (!IsSafePathArgument(expandedNew)) {
        ShowRefusedPath(data, failureText, expandedNew);
        return false;
    }
    IQorVault* vault = data.GetVault();
    if (!vault)
        return false;

    // The old and new paths are split, missing parts are filled in, and the parts are then
    // compared. The comparison decides whether this is a rename, a move or both.
    PathParts oldParts = SplitKeepingBackslash(expandedOld.Text());
    if (oldParts.folder.empty()) {
        std::wstring folder;
        if (GetCurrentFolderLocalPath(data, folder))
            oldParts.folder = folder + L"\\";
    }
    std::wstring oldPath = oldParts.folder + oldParts.name;
    PathParts newParts = SplitKeepingBackslash(expandedNew.Text());

    bool sameFolder;
    // A new name without a folder is a rename in place: "C:\a\x.txt" to "y.txt" gives
    // "C:\a\y.txt".
    if (newParts.folder.empty() && !oldParts.folder.empty()) {
        newParts.folder = oldParts.folder;
        sameFolder = true;
    } else {
        sameFolder = EqualsNoCase(newParts.folder, oldParts.folder);
    }
    bool sameName;
    // A new path without a name keeps the old one: "C:\a\x.txt" to "C:\b\" gives "C:\b\x.txt", a
    // move without a rename.
    if (newParts.name.empty() && !oldParts.name.empty()) {
        newParts.name = oldParts.name;
        sameName = true;
    } else {
        sameName = EqualsNoCase(newParts.name, oldParts.name);
    }
    const std::wstring newPath = newParts.folder + newParts.name;
    // Nothing would change, so the command succeeds at once. Both comparisons ignore case.
    if (sameFolder && sameName)
        return true;

    ComPtr<IQorFolder> oldFolder;
    ComPtr<IQorFolder> newFolder;
    const bool oldInVault = vault->GetFolderFromPath(_bstr_t(oldParts.folder.c_str()), &oldFolder) == S_OK;
    const bool newInVault = vault->GetFolderFromPath(_bstr_t(newParts.folder.c_str()), &newFolder) == S_OK;
    // With both folders outside the vault, one MoveFileW does the rename and the move together.
    if (!oldInVault && !newInVault) {
        if (!MoveFileW(oldPath.c_str(), newPath.c_str())) {
            ShowSystemFailure(data, failureText, oldPath, GetLastError());
            return false;
        }
        m_owner->refresh = true;
        return true;
    }
    // A move across the vault's border is refused, whichever side lies inside.
    if (!oldInVault || !newInVault) {
        ShowCommandFailure(data, failureText);
        return false;
    }

    const long window = WindowValue(data);
    HRESULT result = S_OK;
    // Renaming and moving are separate calls in the vault, so the first can succeed and the second
    // fail. This remembers that the rename has taken place.
    bool renamed = false;
    if (!sameName) {
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        result = vault->GetFileFromPath(_bstr_t(oldPath.c_str()), &file, &folder);
        if (result == S_OK)
            result = file ? file->Rename(window, _bstr_t(newParts.name.c_str()), 1) : E_POINTER;
        if (result == S_OK) {
            renamed = true;
            // The file now goes by its new name, and the move below has to look it up under that
            // name.
            oldPath = oldParts.folder + newParts.name;
        }
    }
    if (result == S_OK && !sameFolder) {
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> fromFolder;
        result = vault->GetFileFromPath(_bstr_t(oldPath.c_str()), &file, &fromFolder);
        ComPtr<IQorFileMover> mover;
        if (result == S_OK) {
            mover = QueryAs<IQorFileMover>(file);
            // Move is offered by a separate interface. Without it, or without either folder, there
            // is nothing to call, and the code makes the steps below fall through to the failure
            // box.
            if (!mover || !fromFolder || !newFolder)
                result = E_NOINTERFACE;
        }
        long fromId = 0;
        long toId = 0;
        // Each step runs only while result is S_OK, so the code of the first failure is the one
        // that gets reported.
        if (result == S_OK)
            result = fromFolder->GetId(&fromId);
        if (result == S_OK)
            result = newFolder->GetId(&toId);
        if (result == S_OK)
            result = mover->Move(window, fromId, toId, 0);
    }
    if (result != S_OK) {
        ShowVaultFailure(data, failureText, result);
        // The rename is not undone when the move fails, so the view still has to show the new
        // name.
        if (renamed)
            m_owner->refresh = true;
        return false;
    }
    m_owner->refresh = true;
    return true;
}

bool CmdDeleteFile::Execute(ActionData& data)
{
    ExpandedText expanded = VarHandler(data).Expand(path, false);
    // This command shows no box: a refused path and a failed deletion are both reported by the
    // false result alone.
    if (!IsSafePathArgument(expanded))
        return false;
    const std::wstring target = expanded.Text();
    bool deleted = false;
    if (deleteFromVault) {
        IQorVault* vault = data.GetVault();
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        long fileId = 0;
        // The chain stops at the first step that fails, so the file's id is read before DeleteFile
        // uses it and a null vault, file or folder is never called.
        deleted = vault && vault->GetFileFromPath(_bstr_t(target.c_str()), &file, &folder) == S_OK && file &&
                  folder && SUCCEEDED(file->GetId(&fileId)) &&
                  SUCCEEDED(folder->DeleteFile(WindowValue(data), fileId, 1));
    } else {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        // Windows refuses to delete a read-only file, so that attribute is cleared first and the
        // others are kept.
        if (attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
            SetFileAttributesW(target.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
        deleted = ::DeleteFile(target.c_str()) != FALSE;
    }
    if (deleted)
        m_owner->refresh = true;
    return deleted;
}

bool CmdCreateFolder::Execute(ActionData& data)
{
    const std::wstring failureText = TsText(95, L"Error creating folder").GetString();
    ExpandedText expanded = VarHandler(data).Expand(folderPath, false);
    if (!IsSafePathArgument(expanded)) {
        ShowRefusedPath(data, failureText, expanded);
        return false;
    }
    IQorVault* vault = data.GetVault();
    if (!vault)
        return false;
    const std::wstring fullPath = expanded.Text();
    const PathParts parts = SplitPath(fullPath);

    HRESULT lookup;
    ComPtr<IQorFolder> parent;
    // A bare name is created in the run's current folder, found by its id; otherwise the folder
    // part of the path names the parent.
    if (parts.folder.empty()) {
        ComPtr<IDispatch> object;
        lookup = vault->GetObject(QorObject_Folder, data.folderId, &object);
        if (lookup == S_OK && object)
            parent = QueryAs<IQorFolder>(object);
    } else {
        lookup = vault->GetFolderFromPath(_bstr_t(parts.folder.c_str()), &parent);
    }

    // The parent lies outside the vault, so the folder is made on the disk. An entry that already
    // exists there counts as success. CreateDirectoryW makes only the last level of the path, so
    // the parent has to exist.
    if (lookup == S_FALSE) {
        if (!LocalEntryExists(fullPath) && !CreateDirectoryW(fullPath.c_str(), nullptr)) {
            ShowCommandFailure(data, failureText);
            return false;
        }
        return true;
    }
    // Without a folder object there is nothing to add the folder to.
    if (FAILED(lookup) || !parent) {
        // The lookup may have succeeded without yielding a folder object; E_NOINTERFACE then gives
        // the box a failing code to describe.
        ShowVaultFailure(data, failureText, FAILED(lookup) ? lookup : E_NOINTERFACE);
        return false;
    }
    ComPtr<IQorFolder> existing;
    // Only the "not found" code leads on to AddFolder, so running the command again on an existing
    // folder succeeds and changes nothing.
    if (parent->GetSubFolder(_bstr_t(parts.name.c_str()), &existing) != E_QOR_FOLDER_NOT_FOUND)
        return true;
    const HRESULT added = parent->AddFolder(WindowValue(data), _bstr_t(parts.name.c_str()), 0);
    if (FAILED(added)) {
        ShowVaultFailure(data, failureText, added);
        return false;
    }
    m_owner->refresh = true;
    return true;
}

bool CmdMoveFolder::Execute(ActionData& data)
{
    const std::wstring failureText = TsText(97, L"Error moving/renaming folder").GetString();
    ExpandedText expandedOld;
    ExpandedText expandedNew;
    {
        VarHandler handler(data);
        expandedOld = handler.Expand(oldName, false);
        expandedNew = handler.Expand(newName, false);
    }
    if (!IsSafePathArgument(expandedOld) || !IsSafePathArgument(expandedNew)) {
        // One box is shown even if both paths are refused; the old path then takes precedence.
        ShowRefusedPath(data, failureText, IsSafePathArgument(expandedOld) ? expandedNew : expandedOld);
        return false;
    }
    // The vault is not consulted here. MoveFileW renames a folder or moves it with its contents,
    // but it cannot move a folder to another volume. Relative paths start from the process's
    // current directory.
    if (!MoveFileW(expandedOld.Text().c_str(), expandedNew.Text().c_str())) {
        ShowCommandFailure(data, failureText);
        return false;
    }
    return true;
}
