// CRunEditBoxDlg: the run-time dialog that asks for a free text under a prompt.
#pragma once
#include "CDialog.h"

class CRunEditBoxDlg : public CDialog {
public:
    explicit CRunEditBoxDlg(HWND parent);

    CString m_prompt;
    CString m_answer;  // the typed text after OK

protected:
    // The prompt to the static text, the answer to and from the edit box, then the prompt again.
    void DoDataExchange(CDataExchange* pDX) override;
};
