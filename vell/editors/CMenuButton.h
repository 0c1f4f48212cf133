// CMenuButton: the "->" button beside a text field that inserts function templates, variable markers and
// built-in values, or in its second mode the names of environment variables.
#pragma once
#include <map>
#include "model/Action.h"
#include "CButton.h"
#include "QorPtr.h"

class Blob;
class CSetVariablesDlg;

class CMenuButton : public CButton {
public:
    // For a command editor: the action's variables are offered, with "Edit Variables...".
    CMenuButton(Action* action, IQorVault* vault, int targetId);
    // For a command editor's pattern edit (not owned): as above, and the markers of the texts and of the action's
    // variables are registered as its highlight patterns.
    CMenuButton(Action* action, IQorVault* vault, int targetId, Blob* patternEdit);
    // For the variables editor: its rows are offered, stored into its list first.
    CMenuButton(CSetVariablesDlg* variablesDialog, IQorVault* vault, int targetId);

    // The button's window, once its dialog has one.
    void Attach(HWND button) { m_hWnd = button; }
    // 0 the variable menu, 1 the environment-variable menu.
    void SetMode(int mode) { m_mode = mode; }
    int GetMode() const { return m_mode; }

    // The click, forwarded by the dialog: shows the menu and inserts the choice into the target.
    void OnClicked();

    // Item id to the text it inserts.
    std::map<int, CString> texts;

private:
    void InitTextMap();
    void ChooseFromVariableMenu(HWND dialog);
    void ChooseFromEnvironmentMenu(HWND dialog);
    UINT Track(HMENU menu, HWND dialog) const;
    // A marker registered with the pattern edit: highlighted as the variable of its name.
    void AddMarkerPattern(const CString& marker) const;
    // Replaces the target's selection with the text, puts the caret after it and gives it the focus; in a
    // pattern edit the replacement is one undoable step.
    void Insert(HWND dialog, const CString& text) const;

    int m_targetId;
    Action* m_action;
    CSetVariablesDlg* m_variablesDialog;
    ComPtr<IQorVault> m_vault;
    int m_mode = 0;
    Blob* m_patternEdit = nullptr;
};
