// The edits of the file and folder commands: each runs its editor and, after OK, takes its values and rebuilds
// its content text.
#include "commands/FileCommands.h"
#include "editors/CCopyFileDlg.h"
#include "editors/CCreateFolderDlg.h"
#include "editors/CDeleteFileDlg.h"
#include "editors/CMoveFileDlg.h"
#include "editors/CMoveFolderDlg.h"
#include "VellText.h"

namespace {
// The content text of a command with two paths: the first, the separator, the second.
CString Joined(const CString& first, const wchar_t* separator, const CString& second)
{
    // Works on a copy, so the command's own field stays as it is: "a.txt" and "b.txt" with " => "
    // give "a.txt => b.txt".
    CString joined(first);
    joined += separator;
    joined += second;
    return joined;
}
}  // namespace

bool CmdCopyFile::Edit(HWND parent)
{
    CCopyFileDlg dialog(source, destination, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // The fields are replaced only after OK. The run reads source and destination, not the content
    // text, so both have to be updated together.
    source = dialog.m_path;
    destination = dialog.m_second;
    m_content = Joined(source, L" => ", destination);
    return true;
}

bool CmdMoveFile::Edit(HWND parent)
{
    CMoveFileDlg dialog(oldName, newName, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    oldName = dialog.m_path;
    newName = dialog.m_second;
    // The arrow differs from the copy command's " => ", which tells the two apart in their texts.
    m_content = Joined(oldName, L" -> ", newName);
    return true;
}

bool CmdDeleteFile::Edit(HWND parent)
{
    CDeleteFileDlg dialog(path, deleteFromVault, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_path;
    deleteFromVault = dialog.m_deleteFromVault;
    m_content = TsText(25, L"DELETE ");
    m_content += path;
    // The suffix shows which of the two deletions will run, for example "DELETE a.txt FROM_VAULT"
    // for the vault and "DELETE a.txt" for the local disk.
    if (deleteFromVault)
        m_content += TsText(113, L" FROM_VAULT");
    return true;
}

bool CmdCreateFolder::Edit(HWND parent)
{
    CCreateFolderDlg dialog(folderPath, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    folderPath = dialog.m_path;
    // With a single path and no option, the path alone is the text.
    m_content = folderPath;
    return true;
}

bool CmdMoveFolder::Edit(HWND parent)
{
    CMoveFolderDlg dialog(oldName, newName, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    // Both names are stored as entered; placeholders in them are expanded only when the command
    // runs.
    oldName = dialog.m_path;
    newName = dialog.m_second;
    m_content = Joined(oldName, L" -> ", newName);
    return true;
}
