// CComboBoxEx: an extended combo box of a dialog (ComboBoxEx32), by its window handle: items with text,
// images and data, and the image list they draw from.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include "CComboBox.h"

// The selection, count, item data and emptying of CComboBox apply as they are; its string members
// (AddString, InsertString, FindStringExact, GetLBText) do not: items come and go through InsertItem,
// DeleteItem and GetItemText.
class CComboBoxEx : public CComboBox {
public:
    explicit CComboBoxEx(HWND control) : CComboBox(control) {}

    // The index of the new item, or -1. `item->iItem` is the place (-1: at the end); `mask` tells which
    // of text, image, selected image and data (lParam) are given.
    int InsertItem(const COMBOBOXEXITEMW* item)
    {
        return static_cast<int>(SendMessage(CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(item)));
    }
    // The number of items left, or CB_ERR.
    int DeleteItem(int index) { return static_cast<int>(SendMessage(CBEM_DELETEITEM, index)); }
    // The text of an item, whatever its length; empty for an index without item.
    CString GetItemText(int index) const;

    // The list the items' images come from; the previous one. The control does not destroy it.
    HIMAGELIST SetImageList(HIMAGELIST images)
    {
        return reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_SETIMAGELIST, 0, reinterpret_cast<LPARAM>(images)));
    }
    HIMAGELIST GetImageList() const { return reinterpret_cast<HIMAGELIST>(SendMessage(CBEM_GETIMAGELIST)); }
};
