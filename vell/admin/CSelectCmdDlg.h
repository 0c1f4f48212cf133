// CSelectCmdDlg: the picker of the type of a command to add to an action.
#pragma once
#include "CDialog.h"
#include "StrWnd.h"

class CSelectCmdDlg : public CDialog, public StrWnd {
public:
    explicit CSelectCmdDlg(HWND parent);

    // The chosen CmdType, after OK.
    int GetCmdType() const { return m_cmdType; }

protected:
    // Lists the name of every command type, sorted, and selects the first.
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    int m_cmdType = 0;
};
