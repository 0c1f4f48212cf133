// CRunWaitDlg: Cancel sets the stop flag before the dialog closes.
#include "runtime/RunWaitDlg.h"
#include "runtime/RuntimeIds.h"

CRunWaitDlg::CRunWaitDlg() : CDialog(IDD_RUN_WAIT) {}

void CRunWaitDlg::OnCancel()
{
    m_stop = true;
    CDialog::OnCancel();
}
