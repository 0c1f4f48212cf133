// CRunWaitDlg: the modeless dialog shown while a wait command holds the run, with its Cancel.
#pragma once
#include "CDialog.h"

class CRunWaitDlg : public CDialog {
public:
    CRunWaitDlg();

    CString m_text;
    bool m_stop = false;  // set by Cancel

protected:
    void OnCancel() override;
};
