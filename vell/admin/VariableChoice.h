// The entries of a variable combo box for one variable type, and which of them it selects for a text.
#pragma once
#include <vector>
#include "model/Action.h"

// The name of every variable of the action of the type, or "%" + name + "%" in marker form 1, in
// list order.
std::vector<CString> VariableEntries(const Action& action, int type, int markerForm);

// ChooseEntry's answers besides an index.
const int AppendEntry = -1;  // the text is to be appended and selected
const int NoEntry = -2;      // nothing is selected

// The entry to select for the text among the entries as the box holds them: the first entry equal
// to the text (case-sensitive); for an empty text the first entry, or NoEntry when there is none;
// AppendEntry when no entry equals a text that is not empty.
int ChooseEntry(const std::vector<CString>& entries, const CString& text);
