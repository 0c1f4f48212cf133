// CFilePathDlg: the path and second text put into their edits at opening and read back on OK.
#include "editors/CFilePathDlg.h"
#include "editors/EditorIds.h"

CFilePathDlg::CFilePathDlg(UINT templateId, const wchar_t* section, const CString& path, Action* action,
                           IQorVault* vault, HWND parent)
    : CCommandEditorDlg(templateId, section, false, action, vault, parent), m_path(path), m_hasSecond(false)
{
    AddMenuButton(IDC_PATH_MENU, IDC_PATH);
}

CFilePathDlg::CFilePathDlg(UINT templateId, const wchar_t* section, const CString& path, const CString& second,
                           Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(templateId, section, false, action, vault, parent), m_path(path), m_second(second),
      m_hasSecond(true)
{
    AddMenuButton(IDC_PATH_MENU, IDC_PATH);
    AddMenuButton(IDC_SECOND_MENU, IDC_SECOND);
}

BOOL CFilePathDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_PATH, m_path);
    if (m_hasSecond)
        SetDlgItemText(IDC_SECOND, m_second);
    return TRUE;
}

void CFilePathDlg::OnOK()
{
    m_path = GetDlgItemText(IDC_PATH);
    if (m_hasSecond)
        m_second = GetDlgItemText(IDC_SECOND);
    EndDialog(IDOK);
}
