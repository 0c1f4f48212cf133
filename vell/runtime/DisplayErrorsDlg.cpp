// CDisplayErrorsDlg: filling its fields.
#include "runtime/DisplayErrorsDlg.h"
#include "runtime/RuntimeIds.h"

CDisplayErrorsDlg::CDisplayErrorsDlg(const CList<CString>& lines, const CString& actionName,
                                     const CString& variableName)
    : CDialog(IDD_DISPLAY_ERRORS, nullptr), m_lines(lines), m_actionName(actionName), m_variableName(variableName)
{
}

BOOL CDisplayErrorsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, L"CDisplayErrorsDlg", false, L"", L"", L"");
    SetDlgItemText(IDC_ERRORS_ACTION, m_actionName);
    SetDlgItemText(IDC_ERRORS_COMMAND, L"Set Variables");
    SetDlgItemText(IDC_ERRORS_VARIABLE, m_variableName);
    CString text;
    for (POSITION position = m_lines.GetHeadPosition(); position;) {
        text += m_lines.GetNext(position);
        text += L"\r\n\r\n";
    }
    SetDlgItemText(IDC_ERRORS_LIST, text);
    return TRUE;
}
