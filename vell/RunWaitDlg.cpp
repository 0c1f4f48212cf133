// CRunWaitDlg: Cancel sets the stop flag before the dialog closes.
#include "RunWaitDlg.h"
#include "VellDialogIds.h"

CRunWaitDlg::CRunWaitDlg() : CDialog(IDD_RUN_WAIT) {}

void CRunWaitDlg::OnCancel()
{
    m_stop = true;
    CDialog::OnCancel();
}
