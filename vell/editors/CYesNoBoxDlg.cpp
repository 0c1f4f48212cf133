// CYesNoBoxDlg: the multi-line prompt, the variable picker and the two answer values.
#include "editors/CYesNoBoxDlg.h"
#include "editors/EditorIds.h"

CYesNoBoxDlg::CYesNoBoxDlg(const CString& variableName, const CString& prompt, const CString& yesValue,
                           const CString& noValue, Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_YES_NO_BOX, L"CYesNoBoxDlg", false, action, vault, parent), m_variableName(variableName),
      m_prompt(prompt), m_yesValue(yesValue), m_noValue(noValue)
{
    AddVariablePicker(IDC_PICKER, IDC_PICKER_VARIABLES, m_variableName);
}

BOOL CYesNoBoxDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_PROMPT_TEXT, m_prompt);
    SetDlgItemText(IDC_YES_VALUE, m_yesValue);
    SetDlgItemText(IDC_NO_VALUE, m_noValue);
    return TRUE;
}

void CYesNoBoxDlg::OnOK()
{
    m_variableName = PickedVariable();
    m_prompt = GetDlgItemText(IDC_PROMPT_TEXT);
    m_yesValue = GetDlgItemText(IDC_YES_VALUE);
    m_noValue = GetDlgItemText(IDC_NO_VALUE);
    EndDialog(IDOK);
}
