// ListViewCells: the headers through LVM_GETCOLUMN, the cells through LVM_GETITEMTEXT.
#include "ListViewCells.h"
#include <commctrl.h>

namespace testhost {

std::vector<std::wstring> ListViewHeaders(HWND list)
{
    std::vector<std::wstring> headers;
    for (int column = 0;; ++column) {
        wchar_t text[128] = {};
        LVCOLUMNW info = {};
        info.mask = LVCF_TEXT;
        info.pszText = text;
        info.cchTextMax = 128;
        if (!SendMessageW(list, LVM_GETCOLUMNW, column, reinterpret_cast<LPARAM>(&info)))
            return headers;
        headers.push_back(text);
    }
}

std::wstring ListViewCell(HWND list, int item, int column)
{
    wchar_t text[300] = {};
    LVITEMW info = {};
    info.iSubItem = column;
    info.pszText = text;
    info.cchTextMax = 300;
    SendMessageW(list, LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info));
    return text;
}

std::vector<std::wstring> ListViewRows(HWND list)
{
    std::vector<std::wstring> rows;
    const int columns = static_cast<int>(ListViewHeaders(list).size());
    const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
    for (int item = 0; item < count; ++item) {
        std::wstring row;
        for (int column = 0; column < columns; ++column)
            row += (column ? L" | " : L"") + ListViewCell(list, item, column);
        rows.push_back(row);
    }
    return rows;
}

} // namespace testhost
