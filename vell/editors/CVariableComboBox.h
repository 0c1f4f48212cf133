// CVariableComboBox: a combo box of the names of an action's variables of one type.
#pragma once
#include "model/Action.h"
#include "CComboBox.h"

class CVariableComboBox : public CComboBox {
public:
    explicit CVariableComboBox(HWND control) : CComboBox(control) {}

    // Adds the name of every variable of the action of the type ("%" + name + "%" in marker form 1),
    // in list order, and selects the entry equal to the text (case-sensitive); an empty text selects
    // the first entry, a text that no entry equals is appended and selected.
    void FillByType(const Action& action, const CString& text, int type, int markerForm);
};
