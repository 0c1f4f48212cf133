// CButton: a button, check box or radio button of a dialog, by its window handle.
#pragma once
#include "CWnd.h"

class CButton : public CWnd {
public:
    explicit CButton(HWND control) : CWnd(control) {}

    // BST_UNCHECKED, BST_CHECKED or BST_INDETERMINATE.
    int GetCheck() const { return static_cast<int>(SendMessage(BM_GETCHECK)); }
    void SetCheck(int state) { SendMessage(BM_SETCHECK, static_cast<WPARAM>(state)); }
};
