// What the command editor tests share: an action with run-time variables over the test vault host, and the
// readings and actions on an editor's controls.
#pragma once
#include <string>
#include <vector>
#include <windows.h>
#include <commctrl.h>
#include <gtest/gtest.h>
#include "AdminDialogFixture.h"
#include "CRichEditCtrl.h"
#include "DialogDriver.h"

struct EditorFixture : AdminDialogFixture {
    void AddVariable(const wchar_t* name, int type = Variable::RuntimeValue)
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        action.variables.AddTail(std::move(variable));
    }
    template <class Command>
    Command& Make()
    {
        auto made = std::make_unique<Command>(&action);
        made->SetVault(host.Vault().Get());
        Command& command = *made;
        action.commands.AddTail(std::move(made));
        return command;
    }
};

// The state of a combo box: its entries, the selected one's text ("" for none) and whether it is enabled.
struct ComboState {
    std::vector<std::wstring> entries;
    std::wstring selected;
    bool enabled = false;
    bool operator==(const ComboState& other) const
    {
        return entries == other.entries && selected == other.selected && enabled == other.enabled;
    }
};

inline ComboState ComboOf(HWND dialog, int id)
{
    ComboState state;
    state.entries = DialogDriver::ComboEntries(dialog, id);
    const int selected = static_cast<int>(::SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0));
    if (selected >= 0)
        state.selected = state.entries.at(selected);
    state.enabled = Enabled(dialog, id);
    return state;
}

inline std::ostream& operator<<(std::ostream& out, const ComboState& state)
{
    out << (state.enabled ? "enabled" : "disabled") << " [";
    for (const std::wstring& entry : state.entries)
        out << std::string(entry.begin(), entry.end()) << ";";
    return out << "] selected " << std::string(state.selected.begin(), state.selected.end());
}

// Chooses the entry with the text, as the user's choice is reported.
inline void ChooseText(HWND dialog, int id, const wchar_t* text)
{
    const std::vector<std::wstring> entries = DialogDriver::ComboEntries(dialog, id);
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text)
            Choose(dialog, id, static_cast<int>(i));
}

inline bool Checked(HWND dialog, int id)
{
    return ::IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

// Clicks a radio button or check box as the user does: the button checks itself and reports the click.
inline void ClickButton(HWND dialog, int id)
{
    ::SendDlgItemMessageW(dialog, id, BM_CLICK, 0, 0);
}

// The window classes of the card variables editor's template, which the host registers before any editor opens.
inline void RegisterEditorClasses()
{
    ASSERT_TRUE(AfxInitRichEdit2());
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_LISTVIEW_CLASSES | ICC_USEREX_CLASSES};
    ASSERT_TRUE(InitCommonControlsEx(&classes));
}
