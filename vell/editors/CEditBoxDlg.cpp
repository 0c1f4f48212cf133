// CEditBoxDlg: the prompt edit and the variable picker.
#include "editors/CEditBoxDlg.h"
#include "editors/EditorIds.h"

CEditBoxDlg::CEditBoxDlg(const CString& variableName, const CString& prompt, Action* action, IQorVault* vault,
                         HWND parent)
    : CCommandEditorDlg(IDD_EDIT_BOX, L"CEditBoxDlg", false, action, vault, parent), m_variableName(variableName),
      m_prompt(prompt)
{
    AddVariablePicker(IDC_PICKER, IDC_PICKER_VARIABLES, m_variableName);
}

BOOL CEditBoxDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_PROMPT_TEXT, m_prompt);
    return TRUE;
}

void CEditBoxDlg::OnOK()
{
    m_variableName = PickedVariable();
    m_prompt = GetDlgItemText(IDC_PROMPT_TEXT);
    EndDialog(IDOK);
}
