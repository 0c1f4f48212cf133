// CVariableComboBox: the filling and the choice of the entry to select.
#include "editors/CVariableComboBox.h"
#include "admin/VariableChoice.h"

void CVariableComboBox::FillByType(const Action& action, const CString& text, int type, int markerForm)
{
    for (const CString& entry : VariableEntries(action, type, markerForm))
        AddString(entry);
    // The entries as the box holds them: a sorted box has reordered them.
    std::vector<CString> held;
    for (int i = 0; i < GetCount(); ++i)
        held.push_back(GetLBText(i));
    const int chosen = ChooseEntry(held, text);
    if (chosen == AppendEntry)
        SetCurSel(AddString(text));
    else
        SetCurSel(chosen == NoEntry ? -1 : chosen);
}
