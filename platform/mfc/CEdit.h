// CEdit: an edit control of a dialog, by its window handle.
#pragma once
#include "CWnd.h"

class CEdit : public CWnd {
public:
    explicit CEdit(HWND control) : CWnd(control) {}

    // The most characters the user may type.
    void LimitText(int count) { SendMessage(EM_LIMITTEXT, static_cast<WPARAM>(count)); }
    UINT GetLimitText() const { return static_cast<UINT>(SendMessage(EM_GETLIMITTEXT)); }
    // Selects the characters from start to end (-1: to the end).
    void SetSel(int start, int end) { SendMessage(EM_SETSEL, static_cast<WPARAM>(start), end); }
    void ReplaceSel(const wchar_t* text) { SendMessage(EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text)); }
    void SetReadOnly(bool readOnly) { SendMessage(EM_SETREADONLY, readOnly); }
};
