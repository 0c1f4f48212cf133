// CRunComboBoxDlg: filling the list and reading the choice.
#include "runtime/RunComboBoxDlg.h"
#include "CComboBox.h"
#include "runtime/RuntimeIds.h"

CRunComboBoxDlg::CRunComboBoxDlg(const CString& prompt, const CList<CString>& choices, HWND parent)
    : CDialog(IDD_RUN_COMBO_BOX, parent), m_prompt(prompt), m_choices(choices)
{
}

BOOL CRunComboBoxDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, L"CRunComboBoxDlg", false, L"", L"", L"");
    SetDlgItemText(IDC_PROMPT, m_prompt);
    CComboBox list(GetDlgItem(IDC_CHOICES));
    for (POSITION position = m_choices.GetHeadPosition(); position;)
        list.AddString(m_choices.GetNext(position));
    list.SetCurSel(0);
    return TRUE;
}

void CRunComboBoxDlg::OnOK()
{
    CComboBox list(GetDlgItem(IDC_CHOICES));
    m_chosen = list.GetLBText(list.GetCurSel());
    EndDialog(IDOK);
}
