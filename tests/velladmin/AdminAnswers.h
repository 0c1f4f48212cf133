// What an answer to the administration's dialogs does to them: a click that opens another dialog, a ticked box, a
// command type chosen in the command picker.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "DialogDriver.h"
#include "admin/AdminIds.h"
#include "model/Cmd.h"

// Clicks later, once the dialog's own loop takes the message: for buttons that open another dialog.
inline void PostClick(HWND dialog, int id)
{
    ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(::GetDlgItem(dialog, id)));
}

// Ticks a check box as the user does: its click reaches the dialog.
inline void Check(HWND dialog, int id)
{
    ::SendDlgItemMessageW(dialog, id, BM_SETCHECK, BST_CHECKED, 0);
    DialogDriver::Click(dialog, id);
}

inline std::wstring CommandName(int type)
{
    return CreateCmd(type, nullptr)->GetName().GetString();
}

// Chooses the command type in the command picker and closes it with OK.
inline void PickCommand(HWND picker, int type)
{
    const std::vector<std::wstring> names = DialogDriver::ComboEntries(picker, IDC_SELECT_TYPES);
    for (size_t i = 0; i < names.size(); ++i)
        if (names[i] == CommandName(type))
            ::SendDlgItemMessageW(picker, IDC_SELECT_TYPES, CB_SETCURSEL, i, 0);
    DialogDriver::Press(picker, IDOK);
}
