// CStateCondDlg: the conditions of an action that runs on a workflow state change.
#pragma once
#include "admin/CConditionDlg.h"
#include "QorPtr.h"

class CStateCondDlg : public CConditionDlg {
public:
    CStateCondDlg(const CString& path, int stateId, bool after, IQorVault* vault, HWND parent);

    int m_stateId;  // -1 when OK found nothing selected

protected:
    // Lists every state of every workflow of the vault as "workflow.state" and selects the state's;
    // a failing vault is reported with its description and the dialog ends with Cancel.
    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    // Adds the entries; the text of the dialog's state, empty when no state has its id.
    CString ListStates();

    ComPtr<IQorVault> m_vault;
};
