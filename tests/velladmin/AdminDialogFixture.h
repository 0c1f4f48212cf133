// The test vault host, an action, and what the tests do to the dialogs they answer.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <string>
#include <vector>
#include "model/Action.h"
#include "AfxModuleState.h"
#include "DialogDriver.h"
#include "TestHost.h"

struct AdminDialogFixture {
    AdminDialogFixture() : host(root.Path())
    {
        // The dialog templates are linked into the test program.
        AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    }
    Cmd& AddCommand(int type, const wchar_t* content)
    {
        std::unique_ptr<Cmd> command = CreateCmd(type, &action);
        command->SetContent(content);
        Cmd& added = *command;
        action.commands.AddTail(std::move(command));
        return added;
    }
    std::vector<std::wstring> Contents() const
    {
        std::vector<std::wstring> contents;
        for (POSITION position = action.commands.GetHeadPosition(); position;)
            contents.push_back(action.commands.GetNext(position)->GetContent().GetString());
        return contents;
    }

    testhost::TempFolder root;
    testhost::TestHost host;
    Action action;
};

// Chooses an entry of a combo box, as the user's choice is reported.
inline void Choose(HWND dialog, int id, int entry)
{
    ::SendDlgItemMessageW(dialog, id, CB_SETCURSEL, entry, 0);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

inline bool Enabled(HWND dialog, int id)
{
    return ::IsWindowEnabled(::GetDlgItem(dialog, id)) != FALSE;
}

inline bool Visible(HWND dialog, int id)
{
    return (::GetWindowLongW(::GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

inline std::vector<int> SelectedRowsOf(HWND dialog, int listId)
{
    const HWND list = ::GetDlgItem(dialog, listId);
    std::vector<int> rows;
    for (int row = ListView_GetNextItem(list, -1, LVNI_SELECTED); row >= 0; row = ListView_GetNextItem(list, row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

inline std::wstring CellText(HWND dialog, int listId, int row, int column)
{
    wchar_t text[300] = {};
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = text;
    item.cchTextMax = 300;
    ::SendDlgItemMessageW(dialog, listId, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
    return text;
}
