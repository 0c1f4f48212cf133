// CJumpDlg: the editor of the conditional jump: the operands, the condition and the label to go to.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CJumpDlg : public CCommandEditorDlg {
public:
    // A condition of 7 (none chosen yet) is shown as "Always".
    CJumpDlg(const CString& left, const CString& right, const CString& labelName, int condition, bool noCase,
             Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_left;
    CString m_right;
    CString m_labelName;
    int m_condition;
    bool m_noCase;

protected:
    BOOL OnInitDialog() override;
    // The two groups of radio buttons are kept exclusive here: an operator clears the "Exists" buttons and
    // enables the right operand; an "Exists" button clears the operators, disables and empties the right operand
    // and clears "Match case".
    void OnEditorButton(int id) override;
    void OnOK() override;

private:
    // Fills the sorted label list from ActionLabelNames and selects the stored label: the entry equal to it,
    // else the first that begins with it (ignoring letter case), else the name added.
    void FillLabels();
    void EnableRightOperand(bool enable);
    void CheckConditions(int first, int last, bool check);
};
