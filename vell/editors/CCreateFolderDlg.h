// CCreateFolderDlg: the editor of the create-folder command: the path of the new folder, with its "->".
#pragma once
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

class CCreateFolderDlg : public CFilePathDlg {
public:
    CCreateFolderDlg(const CString& folderPath, Action* action, IQorVault* vault, HWND parent)
        : CFilePathDlg(IDD_CREATE_FOLDER, L"CCreateFolderDlg", folderPath, action, vault, parent)
    {
    }
};
