// CLockFileDlg: the editor of the check-out command: the path of the file, with its "->".
#pragma once
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

class CLockFileDlg : public CFilePathDlg {
public:
    CLockFileDlg(const CString& path, Action* action, IQorVault* vault, HWND parent)
        : CFilePathDlg(IDD_LOCK_FILE, L"CLockFileDlg", path, action, vault, parent)
    {
    }
};
