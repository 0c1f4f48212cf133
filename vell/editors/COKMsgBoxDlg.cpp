// COKMsgBoxDlg: the multi-line message edit with its "->".
#include "editors/COKMsgBoxDlg.h"
#include "editors/EditorIds.h"

COKMsgBoxDlg::COKMsgBoxDlg(const CString& message, Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_OK_MSG_BOX, L"COKMsgBoxDlg", false, action, vault, parent), m_message(message)
{
    AddMenuButton(IDC_MESSAGE_MENU, IDC_MESSAGE);
}

BOOL COKMsgBoxDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_MESSAGE, m_message);
    return TRUE;
}

void COKMsgBoxDlg::OnOK()
{
    m_message = GetDlgItemText(IDC_MESSAGE);
    EndDialog(IDOK);
}
