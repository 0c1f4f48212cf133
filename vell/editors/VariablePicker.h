// VariablePicker: a command editor's choice of a run-time variable of the action, with its plain "->" button that
// opens the variables editor.
#pragma once
#include "model/Action.h"
#include "CString.h"
#include "QorHost.h"

class VariablePicker {
public:
    // The picker's combo box and its "->" button in the editor; the command's stored variable name.
    VariablePicker(int comboId, int buttonId, const CString& storedName);

    int ButtonId() const { return m_buttonId; }

    // Fills the picker with the action's run-time variables by bare name and selects the stored name, appended
    // when no variable has it and it is not empty. Without any entry the picker shows the placeholder "There
    // are no run-time variables to show." and is disabled.
    void Fill(HWND dialog, const Action& action) const;
    // The "->": runs the variables editor on the action with the editor as parent (its changes stay even when
    // the command editor is then cancelled) and fills the picker again; the name selected before is selected
    // again when it is still listed, else the entry at the position selected before (none when none was).
    void EditVariables(HWND dialog, Action& action, IQorVault* vault) const;
    // The chosen variable name: the picker's text when it is enabled, the empty text when it is disabled.
    CString Text(HWND dialog) const;

private:
    int m_comboId;
    int m_buttonId;
    CString m_storedName;
};
