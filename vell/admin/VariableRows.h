// The variables editor's rows and what its OK checks before they become the action's variables.
#pragma once
#include <windows.h>
#include <vector>
#include "model/Action.h"

struct VariableRow {
    CString name;
    int type;
    CString value;
    CString extra;
};

// The most characters a row's name, value or extra takes from its box.
const int VariableTextLimit = 255;

// The text cut to VariableTextLimit characters.
CString CutToVariableText(const CString& text);

// The rows of the variables, in list order.
std::vector<VariableRow> VariableRowsOf(const VariableList& variables);

// Writes the rows into the variables, replacing them all. With check set, first refuses a name
// that repeats one above it or names a built-in variable, ignoring letter case (texts 134 and 135
// on the owner), and then changes nothing. True when the rows were stored.
bool StoreVariables(HWND owner, const std::vector<VariableRow>& rows, VariableList& variables, bool check);
