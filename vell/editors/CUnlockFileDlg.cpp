// CUnlockFileDlg: the overwrite box set from the flag at opening and read back on OK.
#include "editors/CUnlockFileDlg.h"
#include "editors/EditorIds.h"

CUnlockFileDlg::CUnlockFileDlg(const CString& path, const CString& comment, Action* action, IQorVault* vault,
                               bool overwriteLatest, HWND parent)
    : CFilePathDlg(IDD_UNLOCK_FILE, L"CUnlockFileDlg", path, comment, action, vault, parent),
      m_overwriteLatest(overwriteLatest)
{
}

BOOL CUnlockFileDlg::OnInitDialog()
{
    CFilePathDlg::OnInitDialog();
    ::CheckDlgButton(m_hWnd, IDC_OVERWRITE_LATEST, m_overwriteLatest ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CUnlockFileDlg::OnOK()
{
    m_overwriteLatest = ::IsDlgButtonChecked(m_hWnd, IDC_OVERWRITE_LATEST) == BST_CHECKED;
    CFilePathDlg::OnOK();
}
