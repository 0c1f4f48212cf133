// CListCtrl: the members that fill an LVCOLUMN, an LVITEM or a RECT.
#include "CListCtrl.h"
#include <vector>

int CListCtrl::InsertColumn(int column, const wchar_t* heading, int format, int width)
{
    LVCOLUMNW info = {};
    info.mask = LVCF_TEXT | LVCF_FMT | (width >= 0 ? LVCF_WIDTH : 0);
    info.fmt = format;
    info.cx = width;
    info.pszText = const_cast<wchar_t*>(heading);
    return static_cast<int>(SendMessage(LVM_INSERTCOLUMNW, column, reinterpret_cast<LPARAM>(&info)));
}

int CListCtrl::InsertItem(int item, const wchar_t* text, int image)
{
    LVITEMW info = {};
    info.mask = LVIF_TEXT | (image >= 0 ? LVIF_IMAGE : 0);
    info.iItem = item;
    info.pszText = const_cast<wchar_t*>(text);
    info.iImage = image;
    return static_cast<int>(SendMessage(LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::SetItemText(int item, int subItem, const wchar_t* text)
{
    LVITEMW info = {};
    info.iSubItem = subItem;
    info.pszText = const_cast<wchar_t*>(text);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info)));
}

CString CListCtrl::GetItemText(int item, int subItem) const
{
    // The control copies at most the buffer's size less one; a longer text needs a larger buffer.
    for (int size = 256;; size *= 2) {
        std::vector<wchar_t> buffer(size);
        LVITEMW info = {};
        info.iSubItem = subItem;
        info.pszText = buffer.data();
        info.cchTextMax = size;
        const int copied = static_cast<int>(SendMessage(LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info)));
        if (copied < size - 1)
            return CString(buffer.data(), copied);
    }
}

BOOL CListCtrl::SetItemImage(int item, int subItem, int image)
{
    LVITEMW info = {};
    info.mask = LVIF_IMAGE;
    info.iItem = item;
    info.iSubItem = subItem;
    info.iImage = image;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}

int CListCtrl::GetItemImage(int item, int subItem) const
{
    LVITEMW info = {};
    info.mask = LVIF_IMAGE;
    info.iItem = item;
    info.iSubItem = subItem;
    return SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info)) ? info.iImage : -1;
}

BOOL CListCtrl::SetItemData(int item, DWORD_PTR data)
{
    LVITEMW info = {};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    info.lParam = static_cast<LPARAM>(data);
    return static_cast<BOOL>(SendMessage(LVM_SETITEMW, 0, reinterpret_cast<LPARAM>(&info)));
}

DWORD_PTR CListCtrl::GetItemData(int item) const
{
    LVITEMW info = {};
    info.mask = LVIF_PARAM;
    info.iItem = item;
    return SendMessage(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&info)) ? static_cast<DWORD_PTR>(info.lParam) : 0;
}

BOOL CListCtrl::SetItemState(int item, UINT state, UINT mask)
{
    LVITEMW info = {};
    info.state = state;
    info.stateMask = mask;
    return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&info)));
}

BOOL CListCtrl::GetItemRect(int item, RECT* rect, UINT code) const
{
    rect->left = static_cast<LONG>(code);
    return static_cast<BOOL>(SendMessage(LVM_GETITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(rect)));
}
