// CTabCtrl: a tab control of a dialog, by its window handle: tabs with text and image, the current tab,
// their geometry and the image list.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include "CWnd.h"

class CTabCtrl : public CWnd {
public:
    explicit CTabCtrl(HWND control) : CWnd(control) {}

    // The index of the new tab, or -1; `image` -1 gives none.
    int InsertItem(int item, const wchar_t* text, int image = -1);
    // Fills the members of `info->mask` (TCIF_TEXT, TCIF_IMAGE, TCIF_PARAM) for the tab.
    BOOL GetItem(int item, TCITEMW* info) const
    {
        return static_cast<BOOL>(SendMessage(TCM_GETITEMW, item, reinterpret_cast<LPARAM>(info)));
    }
    BOOL DeleteItem(int item) { return static_cast<BOOL>(SendMessage(TCM_DELETEITEM, item)); }
    BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(TCM_DELETEALLITEMS)); }
    int GetItemCount() const { return static_cast<int>(SendMessage(TCM_GETITEMCOUNT)); }

    // The current tab, or -1. Setting it sends no notification; the previous current tab, or -1.
    int GetCurSel() const { return static_cast<int>(SendMessage(TCM_GETCURSEL)); }
    int SetCurSel(int item) { return static_cast<int>(SendMessage(TCM_SETCURSEL, item)); }

    // The tab's rectangle in the control's client coordinates.
    BOOL GetItemRect(int item, RECT* rect) const
    {
        return static_cast<BOOL>(SendMessage(TCM_GETITEMRECT, item, reinterpret_cast<LPARAM>(rect)));
    }
    // Turns a window rectangle into the display area (FALSE) or a display area into the window
    // rectangle (TRUE).
    void AdjustRect(BOOL larger, RECT* rect) const
    {
        SendMessage(TCM_ADJUSTRECT, larger, reinterpret_cast<LPARAM>(rect));
    }

    // The list the tabs' images come from; the previous one. The control does not destroy it.
    HIMAGELIST SetImageList(HIMAGELIST images)
    {
        return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
    }
    HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(TCM_GETIMAGELIST)); }
};
