// CMoveFolderDlg: the editor of the move-folder command: the old and the new folder name, each with its "->".
#pragma once
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

class CMoveFolderDlg : public CFilePathDlg {
public:
    CMoveFolderDlg(const CString& oldName, const CString& newName, Action* action, IQorVault* vault, HWND parent)
        : CFilePathDlg(IDD_MOVE_FOLDER, L"CMoveFolderDlg", oldName, newName, action, vault, parent)
    {
    }
};
