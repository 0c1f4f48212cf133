// CRunEditBoxDlg: its data exchange.
#include "runtime/RunEditBoxDlg.h"
#include "runtime/RuntimeIds.h"

CRunEditBoxDlg::CRunEditBoxDlg(HWND parent) : CDialog(IDD_RUN_EDIT_BOX, parent) {}

void CRunEditBoxDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Text(pDX, IDC_PROMPT, m_prompt);
    DDX_Text(pDX, IDC_ANSWER, m_answer);
    SetDlgItemText(IDC_PROMPT, m_prompt);
}
