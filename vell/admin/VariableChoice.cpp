// The variable combo box's entries and its selection rule.
#include "admin/VariableChoice.h"

std::vector<CString> VariableEntries(const Action& action, int type, int markerForm)
{
    std::vector<CString> entries;
    for (POSITION position = action.variables.GetHeadPosition(); position;) {
        const Variable& variable = *action.variables.GetNext(position);
        if (variable.GetType() != type)
            continue;
        CString entry = markerForm == 1 ? CString(L"%") : CString();
        entry += variable.GetName();
        if (markerForm == 1)
            entry += L"%";
        entries.push_back(entry);
    }
    return entries;
}

int ChooseEntry(const std::vector<CString>& entries, const CString& text)
{
    if (text.IsEmpty())
        return entries.empty() ? NoEntry : 0;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            return static_cast<int>(i);
    return AppendEntry;
}
