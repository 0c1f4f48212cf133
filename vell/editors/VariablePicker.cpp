// VariablePicker: the filling, the placeholder, the refilling after the variables editor and the chosen name.
#include "editors/VariablePicker.h"
#include "commands/CmdSetVar.h"
#include "editors/CVariableComboBox.h"
#include "model/Variable.h"
#include "VellText.h"

VariablePicker::VariablePicker(int comboId, int buttonId, const CString& storedName)
    : m_comboId(comboId), m_buttonId(buttonId), m_storedName(storedName)
{
}

void VariablePicker::Fill(HWND dialog, const Action& action) const
{
    CVariableComboBox picker(::GetDlgItem(dialog, m_comboId));
    picker.ResetContent();
    picker.FillByType(action, m_storedName, Variable::RuntimeValue, 0);
    const bool empty = picker.GetCount() == 0;
    if (empty)
        picker.SetCurSel(picker.AddString(TsText(132, L"There are no run-time variables to show.")));
    ::EnableWindow(picker, !empty);
}

void VariablePicker::EditVariables(HWND dialog, Action& action, IQorVault* vault) const
{
    CVariableComboBox picker(::GetDlgItem(dialog, m_comboId));
    const int position = picker.GetCurSel();
    const CString name = position < 0 ? CString() : picker.GetLBText(position);

    CmdSetVar variables(&action);
    variables.SetVault(vault);
    variables.Edit(dialog);

    Fill(dialog, action);
    if (!picker.IsWindowEnabled())
        return;
    // In a sorted list a new variable moves the others: the position alone would choose another variable.
    int again = -1;
    for (int i = 0; i < picker.GetCount() && again < 0 && position >= 0; ++i)
        if (picker.GetLBText(i) == name)
            again = i;
    picker.SetCurSel(again >= 0 ? again : position);
}

CString VariablePicker::Text(HWND dialog) const
{
    const HWND control = ::GetDlgItem(dialog, m_comboId);
    return ::IsWindowEnabled(control) ? CWnd::WindowText(control) : CString();
}
