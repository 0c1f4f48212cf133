// The rows of a report list as the administration's dialogs use them: the selection, and rows of texts with data.
#pragma once
#include <initializer_list>
#include <vector>
#include "CListCtrl.h"

// The selected rows in ascending order.
std::vector<int> SelectedRows(const CListCtrl& list);
// The first selected row, -1 when none is.
int FirstSelectedRow(const CListCtrl& list);
// A row at the index with the texts of its columns, in order, and the data.
void InsertRow(CListCtrl& list, int row, std::initializer_list<const wchar_t*> texts, DWORD_PTR data);
// Full-row selection and the columns, each a heading and a width in pixels.
void SetUpReport(CListCtrl& list, std::initializer_list<std::pair<const wchar_t*, int>> columns);
