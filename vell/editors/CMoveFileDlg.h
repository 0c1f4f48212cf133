// CMoveFileDlg: the editor of the move-file command: the old and the new file name, each with its "->".
#pragma once
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

class CMoveFileDlg : public CFilePathDlg {
public:
    CMoveFileDlg(const CString& oldName, const CString& newName, Action* action, IQorVault* vault, HWND parent)
        : CFilePathDlg(IDD_MOVE_FILE, L"CMoveFileDlg", oldName, newName, action, vault, parent)
    {
    }
};
