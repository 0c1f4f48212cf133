// CGetFileDlg: the radio button of the index checked at opening and the checked one read back on OK.
#include "editors/CGetFileDlg.h"
#include "editors/EditorIds.h"

CGetFileDlg::CGetFileDlg(const CString& path, int radioIndex, Action* action, IQorVault* vault, HWND parent)
    : CFilePathDlg(IDD_GET_FILE, L"CGetFileDlg", path, action, vault, parent), m_radioIndex(radioIndex)
{
}

BOOL CGetFileDlg::OnInitDialog()
{
    CFilePathDlg::OnInitDialog();
    ::CheckRadioButton(m_hWnd, IDC_GET_IF_MISSING, IDC_GET_IF_EARLIER,
                       m_radioIndex == 1 ? IDC_GET_IF_EARLIER : IDC_GET_IF_MISSING);
    return TRUE;
}

void CGetFileDlg::OnOK()
{
    m_radioIndex = ::IsDlgButtonChecked(m_hWnd, IDC_GET_IF_EARLIER) == BST_CHECKED ? 1 : 0;
    CFilePathDlg::OnOK();
}
