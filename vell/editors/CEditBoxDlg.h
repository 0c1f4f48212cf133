// CEditBoxDlg: the editor of the edit-box command: the prompt and the variable that receives the answer.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CEditBoxDlg : public CCommandEditorDlg {
public:
    CEditBoxDlg(const CString& variableName, const CString& prompt, Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_variableName;
    CString m_prompt;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
};
