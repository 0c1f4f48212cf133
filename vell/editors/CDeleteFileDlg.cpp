// CDeleteFileDlg: the vault box set from the flag at opening and read back on OK.
#include "editors/CDeleteFileDlg.h"
#include "editors/EditorIds.h"

CDeleteFileDlg::CDeleteFileDlg(const CString& path, bool deleteFromVault, Action* action, IQorVault* vault,
                               HWND parent)
    : CFilePathDlg(IDD_DELETE_FILE, L"CDeleteFileDlg", path, action, vault, parent),
      m_deleteFromVault(deleteFromVault)
{
}

BOOL CDeleteFileDlg::OnInitDialog()
{
    CFilePathDlg::OnInitDialog();
    ::CheckDlgButton(m_hWnd, IDC_DELETE_FROM_VAULT, m_deleteFromVault ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CDeleteFileDlg::OnOK()
{
    m_deleteFromVault = ::IsDlgButtonChecked(m_hWnd, IDC_DELETE_FROM_VAULT) == BST_CHECKED;
    CFilePathDlg::OnOK();
}
