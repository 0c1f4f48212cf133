// ChooseComboData: a combo box's row chosen as the user does, for tests, screens and the demo alike.
#pragma once
#include <windows.h>

// Selects the first row of the dialog's combo box whose item data is `data` and tells the dialog of the change
// (CBN_SELCHANGE), as the list does after a user's choice. False when no row has that data.
inline bool ChooseComboData(HWND dialog, int id, LPARAM data)
{
    HWND list = ::GetDlgItem(dialog, id);
    const int count = static_cast<int>(::SendMessageW(list, CB_GETCOUNT, 0, 0));
    for (int row = 0; row < count; ++row) {
        if (::SendMessageW(list, CB_GETITEMDATA, row, 0) == data) {
            ::SendMessageW(list, CB_SETCURSEL, row, 0);
            ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
            return true;
        }
    }
    return false;
}
