// VListCtrlItem: a row of the virtual list control, with the events the control forwards to it.
#pragma once
#include <windows.h>
#include "RefObj.h"

class VListCtrl;

// The events forwarded to a row; each is enabled by the option bit of the same value.
enum VListEvent {
    VListLeftButtonDown = 1,
    VListLeftButtonUp = 2,
    VListRightButtonDown = 4,
    VListRightButtonUp = 8,
    VListContextMenu = 16,
    VListDoubleClick = 32,
};

// Option bit beside the events: the space key sends the first selected row a left-button-up event.
constexpr DWORD VListSpaceClicks = 64;

// A row: made with a count of 0, it lives while the control or a caller holds a reference.
class VListCtrlItem : public RefObj {
public:
    ~VListCtrlItem() override = default;
    // Writes the cell's text into the buffer of `size` characters.
    virtual void GetText(int column, wchar_t* buffer, int size) = 0;
    // The cell's image index; by default the default image.
    virtual int GetImage(int column) { return GetDefaultImage(column); }
    // No image (-1).
    virtual int GetDefaultImage(int) { return -1; }
    // Orders this row before (negative) or after (positive) the other by the column: 1-based, negative for
    // a descending order. By default the texts' first 50 characters without regard to case.
    virtual int Compare(VListCtrlItem* other, int column);
    // An enabled event on the cell: true when the row consumed it (the control's own processing is
    // skipped).
    virtual bool OnEvent(VListEvent, POINT, UINT /*keyFlags*/, int /*row*/, int /*column*/, VListCtrl*) { return false; }
    // The Delete key on the row.
    virtual void OnDelete() {}
    // A vertical scroll or a turn of the wheel, after the control's own processing (sent to the first row).
    virtual void OnScroll(VListCtrl*, UINT /*code*/) {}
    virtual void OnWheel(VListCtrl*, UINT /*keyFlags*/, short /*delta*/) {}
    // Two hooks kept for rows built against this layout of operations; the control calls neither.
    virtual void OnReserved() {}
    virtual int QueryReserved() { return 0; }
};
