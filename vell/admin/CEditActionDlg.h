// CEditActionDlg: the editor of one action: its name, description, triggers with conditions, commands and variables.
#pragma once
#include "admin/ActionEditSession.h"
#include "admin/DialogLayout.h"
#include "CDialog.h"
#include "CListCtrl.h"
#include "QorPtr.h"
#include "StrWnd.h"

class CEditActionDlg : public CDialog, public StrWnd {
public:
    // A new action (from Add) opens with empty boxes; an existing one with its values and commands.
    // Holds a reference on the vault, which every command editor receives.
    CEditActionDlg(Action& action, bool isNew, IQorVault* vault, HWND parent);

protected:
    BOOL OnInitDialog() override;
    // Checks and stores the boxes and the rows (ActionEditSession::Commit) and closes with OK.
    void OnOK() override;
    void OnButtonClicked(int id) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO& info) override;

private:
    void OnClickList();
    void OnAddCommand();
    void OnEditCommand();
    void OnRemoveCommand();
    void MoveSelection(int direction);
    void OnVariables();
    void OnStateConditions();
    void OnCheckOutConditions();
    void OnAddConditions();

    CListCtrl List() const;
    void InsertCommandRow(int row);
    // The partner of a check box (the caption edit or the "Conditions..." button) is enabled while it is checked.
    void EnablePartner(int box, int partner);
    bool IsChecked(int box) const;

    Action& m_action;
    ComPtr<IQorVault> m_vault;
    ActionEditSession m_session;
    MinimumSize m_minimum{528, 527};
};
