// ListViewCells: what a report list view shows, read as a user sees it: headers and cell texts (an owner-data list
// is asked for them through LVN_GETDISPINFO).
#pragma once
#include <windows.h>
#include <string>
#include <vector>

namespace testhost {

std::vector<std::wstring> ListViewHeaders(HWND list);
std::wstring ListViewCell(HWND list, int item, int column);
// Each item's cells under the headers, joined by " | ".
std::vector<std::wstring> ListViewRows(HWND list);

} // namespace testhost
