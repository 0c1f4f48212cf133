// CGetFileDlg: the editor of the get-file command: the path, with its "->", and when to get the latest version.
#pragma once
#include "editors/CFilePathDlg.h"

class CGetFileDlg : public CFilePathDlg {
public:
    // The radio index: 0 "Get latest version of file if missing.", 1 "... if missing or earlier version.".
    CGetFileDlg(const CString& path, int radioIndex, Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    int m_radioIndex;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
