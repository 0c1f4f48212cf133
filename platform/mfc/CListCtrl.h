// CListCtrl: a list-view control of a dialog, by its window handle: columns, items with images and
// sub-item images, item data, selection, geometry, owner-data counts and image lists. A derived control
// object subclasses the dialog's control (SubclassDlgItem).
#pragma once
#include <windows.h>
#include <commctrl.h>
#include "CWnd.h"

class CListCtrl : public CWnd {
public:
    CListCtrl() = default;
    explicit CListCtrl(HWND control) : CWnd(control) {}

    // The index of the new column, or -1. `format` is LVCFMT_LEFT, ...; `width` in pixels.
    int InsertColumn(int column, const wchar_t* heading, int format = LVCFMT_LEFT, int width = -1);
    BOOL DeleteColumn(int column) { return static_cast<BOOL>(SendMessage(LVM_DELETECOLUMN, column)); }
    BOOL SetColumnWidth(int column, int width)
    {
        return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, column, MAKELPARAM(width, 0)));
    }

    // The index of the new item, or -1; `image` -1 gives none.
    int InsertItem(int item, const wchar_t* text, int image = -1);
    BOOL SetItemText(int item, int subItem, const wchar_t* text);
    CString GetItemText(int item, int subItem) const;
    // The image of an item (subItem 0) or of a sub-item (with LVS_EX_SUBITEMIMAGES).
    BOOL SetItemImage(int item, int subItem, int image);
    int GetItemImage(int item, int subItem) const;
    BOOL SetItemData(int item, DWORD_PTR data);
    DWORD_PTR GetItemData(int item) const;
    int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, item)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
    // The item count of an owner-data list; `flags` LVSICF_NOINVALIDATEALL, LVSICF_NOSCROLL.
    BOOL SetItemCountEx(int count, DWORD flags = LVSICF_NOINVALIDATEALL)
    {
        return static_cast<BOOL>(SendMessage(LVM_SETITEMCOUNT, count, flags));
    }

    // Geometry: the item under the point (with the LVHT_ flags in `info`), or -1; the item's rectangle
    // of kind LVIR_BOUNDS, LVIR_ICON, LVIR_LABEL; a column's width; the top visible item; the number of
    // items that fit fully.
    int HitTest(LVHITTESTINFO* info) const
    {
        return static_cast<int>(SendMessage(LVM_HITTEST, 0, reinterpret_cast<LPARAM>(info)));
    }
    BOOL GetItemRect(int item, RECT* rect, UINT code) const;
    // The rectangle of kind LVIR_BOUNDS, LVIR_ICON or LVIR_LABEL of a sub-item (0: the whole row's bounds).
    BOOL GetSubItemRect(int item, int subItem, int code, RECT& rect) const
    {
        rect.top = subItem;
        rect.left = code;
        return static_cast<BOOL>(SendMessage(LVM_GETSUBITEMRECT, static_cast<WPARAM>(item), reinterpret_cast<LPARAM>(&rect)));
    }
    int GetColumnWidth(int column) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, column)); }
    int GetTopIndex() const { return static_cast<int>(SendMessage(LVM_GETTOPINDEX)); }
    int GetCountPerPage() const { return static_cast<int>(SendMessage(LVM_GETCOUNTPERPAGE)); }

    // Selection: the next item after `start` (-1: from the first) with the LVNI_ flags, or -1.
    int GetNextItem(int start, int flags) const
    {
        return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(start), MAKELPARAM(flags, 0)));
    }
    UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
    // Sets the LVIS_ states of `mask` to `state` (item -1: every item).
    BOOL SetItemState(int item, UINT state, UINT mask);
    UINT GetItemState(int item, UINT mask) const
    {
        return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(item), mask));
    }
    BOOL EnsureVisible(int item) { return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, item, FALSE)); }

    // LVS_EX_ styles; the previous ones.
    DWORD SetExtendedStyle(DWORD styles)
    {
        return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, styles));
    }
    DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
    // The list used for LVSIL_SMALL, LVSIL_NORMAL or LVSIL_STATE images; the previous one. With
    // LVS_SHAREIMAGELISTS the caller keeps owning the list, without it the control destroys it.
    HIMAGELIST SetImageList(HIMAGELIST images, int which)
    {
        return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_SETIMAGELIST, which, reinterpret_cast<LPARAM>(images)));
    }
    HIMAGELIST GetImageList(int which) const
    {
        return reinterpret_cast<HIMAGELIST>(SendMessage(LVM_GETIMAGELIST, which));
    }
};
