// CUnlockFileDlg: the editor of the check-in command: the path and the comment, each with its "->", and
// "Latest version overwrite during check in".
#pragma once
#include "editors/CFilePathDlg.h"

class CUnlockFileDlg : public CFilePathDlg {
public:
    CUnlockFileDlg(const CString& path, const CString& comment, Action* action, IQorVault* vault,
                   bool overwriteLatest, HWND parent);

    // Read after OK; the comment is m_second.
    bool m_overwriteLatest;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
