// VListCtrl: a report list view in owner-data mode whose rows are reference-counted VListCtrlItem objects,
// sorted by a clicked column, with clicks, keys and scrolling forwarded to the row concerned.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include <vector>
#include "CListCtrl.h"
#include "VListCtrlItem.h"

class VListCtrl : public CListCtrl {
public:
    // Private messages offered to the owners: repaint at once (returns 0); append the icon of the file
    // type of the path in lParam to the small image list (returns the new image count).
    static constexpr UINT RepaintMessage = 0x7FFF;
    static constexpr UINT AppendFileIconMessage = WM_USER + 101;

    VListCtrl() = default;
    // Releases every row.
    ~VListCtrl() override;

    // The VListEvent bits that enable forwarding, and VListSpaceClicks; set after construction.
    DWORD m_options = 0;

    // Inserts the row at the index (clamped to 0..count) with a reference of the control, and the list
    // view's item with the row's text (at most 260 characters) and image; the index used.
    int InsertItem(VListCtrlItem* row, int index);
    // Releases every row and sets the list view's count to 0.
    void DeleteAllItems();
    // The row with a reference added for the caller; an index outside the rows raises E_INVALIDARG.
    VListCtrlItem* GetItem(int index);
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // The indexes of the selected items in list-view order; true when there is one.
    bool GetSelectedItems(std::vector<int>& indexes) const;
    // The row and column under the client point; false for a miss.
    bool HitTest(POINT point, int& row, int& column);
    // A non-zero column (1-based, negative descending) becomes the sort column; with one set the rows are
    // sorted by it and the control repainted.
    void Sort(int column);
    int GetSortColumn() const { return m_sortColumn; }

    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The event to the row when it lies inside the rows, holding a reference for the call; true when
    // consumed.
    bool Dispatch(VListEvent event, POINT point, UINT keyFlags, int row, int column);
    LRESULT OnButton(VListEvent event, LPARAM lParam, UINT keyFlags);
    LRESULT OnContextMenu(LPARAM lParam);
    LRESULT OnChar(WPARAM character, LPARAM lParam);
    LRESULT OnKeyDown(WPARAM key, LPARAM lParam);
    LRESULT OnAppendFileIcon(LPARAM lParam);
    void OnGetDispInfo(NMLVDISPINFOW& info);
    int FirstSelected() const { return GetNextItem(-1, LVNI_SELECTED); }

    std::vector<VListCtrlItem*> m_rows;  // each holds one reference
    int m_sortColumn = 0;
};
