// COKMsgBoxDlg: the editor of the OK message box command: the message it shows.
#pragma once
#include "editors/CCommandEditorDlg.h"

class COKMsgBoxDlg : public CCommandEditorDlg {
public:
    COKMsgBoxDlg(const CString& message, Action* action, IQorVault* vault, HWND parent);

    CString m_message;  // read after OK

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
