// The selection and rows of a report list.
#include "admin/ListRows.h"

std::vector<int> SelectedRows(const CListCtrl& list)
{
    std::vector<int> rows;
    for (int row = list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = list.GetNextItem(row, LVNI_SELECTED))
        rows.push_back(row);
    return rows;
}

int FirstSelectedRow(const CListCtrl& list)
{
    return list.GetNextItem(-1, LVNI_SELECTED);
}

void InsertRow(CListCtrl& list, int row, std::initializer_list<const wchar_t*> texts, DWORD_PTR data)
{
    int column = 0;
    for (const wchar_t* text : texts) {
        if (column == 0)
            row = list.InsertItem(row, text);
        else
            list.SetItemText(row, column, text);
        ++column;
    }
    list.SetItemData(row, data);
}

void SetUpReport(CListCtrl& list, std::initializer_list<std::pair<const wchar_t*, int>> columns)
{
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
    int column = 0;
    for (const auto& heading : columns)
        list.InsertColumn(column++, heading.first, LVCFMT_LEFT, heading.second);
}
