// CConditionDlg: the path and the activation time of a condition dialog.
#include "admin/CConditionDlg.h"
#include "admin/AdminIds.h"

CConditionDlg::CConditionDlg(UINT templateId, const wchar_t* section, const CString& path, bool after, HWND parent)
    : CDialog(templateId, parent), m_path(path), m_radio(after ? 0 : 1), m_section(section)
{
}

BOOL CConditionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, m_section, false, L"", L"", L"");
    SetDlgItemText(IDC_COND_PATH, m_path);
    CheckRadioButton(m_hWnd, IDC_COND_AFTER, IDC_COND_BEFORE, m_radio == 0 ? IDC_COND_AFTER : IDC_COND_BEFORE);
    return TRUE;
}

void CConditionDlg::OnOK()
{
    m_path = GetDlgItemText(IDC_COND_PATH);
    m_radio = IsDlgButtonChecked(m_hWnd, IDC_COND_BEFORE) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}
