// CCommandEditorDlg: the frame every command editor shares: the dialog bound to Lexicon under the editor's class
// name, the owner action and the vault, the "->" menu buttons beside text fields and the variable picker.
#pragma once
#include <map>
#include <memory>
#include "editors/CMenuButton.h"
#include "editors/VariablePicker.h"
#include "model/Action.h"
#include "CDialog.h"
#include "QorPtr.h"
#include "StrWnd.h"

class CCommandEditorDlg : public CDialog, public StrWnd {
protected:
    // The section is the editor's class name; the option flag is passed to Lexicon as it is. The action is
    // not owned and may be null (with the vault) for an editor that has neither.
    CCommandEditorDlg(UINT templateId, const wchar_t* section, bool option, Action* action, IQorVault* vault,
                      HWND parent);

    // Called by the constructor of the editor: a "->" menu button that inserts into the text control.
    void AddMenuButton(int buttonId, int targetId);
    // Called by the constructor of the editor: its variable picker over the command's stored name.
    void AddVariablePicker(int comboId, int buttonId, const CString& storedName);
    // The picker's choice on OK.
    CString PickedVariable() const;

    // Binds Lexicon and the menu buttons and fills the picker; the editor then fills its own fields.
    BOOL OnInitDialog() override;
    // The menu buttons and the picker's "->"; every other button goes to OnEditorButton.
    void OnButtonClicked(int id) override;
    virtual void OnEditorButton(int) {}

    Action* const m_action;
    ComPtr<IQorVault> m_vault;

private:
    const wchar_t* m_section;
    bool m_option;
    std::map<int, std::unique_ptr<CMenuButton>> m_menuButtons;  // by button id
    std::unique_ptr<VariablePicker> m_picker;
};
