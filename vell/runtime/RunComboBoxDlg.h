// CRunComboBoxDlg: the run-time dialog that offers a list of choices under a prompt.
#pragma once
#include "CDialog.h"
#include "CList.h"
#include "StrWnd.h"

class CRunComboBoxDlg : public CDialog, public StrWnd {
public:
    CRunComboBoxDlg(const CString& prompt, const CList<CString>& choices, HWND parent);

    CString m_chosen;  // the selected choice after OK

protected:
    // Binds the Lexicon texts, shows the prompt, adds the choices and selects the first entry.
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CString m_prompt;
    const CList<CString>& m_choices;
};
