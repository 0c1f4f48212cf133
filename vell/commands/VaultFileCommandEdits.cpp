// The edits of the get, check-out and check-in commands: each runs its editor and, after OK, takes its values and
// shows the file path as its content text.
#include "commands/VaultFileCommands.h"
#include "editors/CGetFileDlg.h"
#include "editors/CLockFileDlg.h"
#include "editors/CUnlockFileDlg.h"

bool CmdGetFile::Edit(HWND parent)
{
    CGetFileDlg dialog(path, alsoWhenOlder ? 1 : 0, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_path;
    alsoWhenOlder = dialog.m_radioIndex == 1;
    m_content = path;
    return true;
}

bool CmdLockFile::Edit(HWND parent)
{
    CLockFileDlg dialog(path, m_owner, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_path;
    m_content = path;
    return true;
}

bool CmdUnlockFile::Edit(HWND parent)
{
    CUnlockFileDlg dialog(path, comment, m_owner, m_vault.Get(), overwriteLatest, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    path = dialog.m_path;
    comment = dialog.m_second;
    overwriteLatest = dialog.m_overwriteLatest;
    m_content = path;
    return true;
}
