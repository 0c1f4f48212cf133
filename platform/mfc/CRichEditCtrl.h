// CRichEditCtrl: a rich edit control (window class "RichEdit20W") of a dialog, by its window handle.
#pragma once
#include <richedit.h>
#include "CEdit.h"

// Registers the "RichEdit20W" window class by loading riched20.dll, once per process; a dialog whose
// template holds such a control calls it before it is made. False when the library does not load.
BOOL AfxInitRichEdit2();

class CRichEditCtrl : public CEdit {
public:
    explicit CRichEditCtrl(HWND control) : CEdit(control) {}

    // The most characters the control holds, typed or set.
    void LimitText(long count) { SendMessage(EM_EXLIMITTEXT, 0, count); }
    // The notifications (ENM_CHANGE, ...) sent to the parent; the previous mask.
    DWORD SetEventMask(DWORD mask) { return static_cast<DWORD>(SendMessage(EM_SETEVENTMASK, 0, mask)); }
    void SetBackgroundColor(COLORREF color) { SendMessage(EM_SETBKGNDCOLOR, 0, color); }
};
