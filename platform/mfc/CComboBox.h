// CComboBox: a combo-box control of a dialog, by its window handle.
#pragma once
#include "CWnd.h"

class CComboBox : public CWnd {
public:
    explicit CComboBox(HWND control) : CWnd(control) {}

    int AddString(const wchar_t* text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // The text of the entry; empty for an index without entry.
    CString GetLBText(int index) const;
};
