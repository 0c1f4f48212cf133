// CYesNoBoxDlg: the editor of the yes-no message box command: the question, the variable that receives the answer
// and the values stored for "Yes" and for "No".
#pragma once
#include "editors/CCommandEditorDlg.h"

class CYesNoBoxDlg : public CCommandEditorDlg {
public:
    CYesNoBoxDlg(const CString& variableName, const CString& prompt, const CString& yesValue, const CString& noValue,
                 Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_variableName;
    CString m_prompt;
    CString m_yesValue;
    CString m_noValue;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
