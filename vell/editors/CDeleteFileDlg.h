// CDeleteFileDlg: the editor of the delete-file command: the path, with its "->", and "Also delete file from vault.".
#pragma once
#include "editors/CFilePathDlg.h"

class CDeleteFileDlg : public CFilePathDlg {
public:
    CDeleteFileDlg(const CString& path, bool deleteFromVault, Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    bool m_deleteFromVault;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
