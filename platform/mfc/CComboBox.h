// CComboBox: a combo-box control of a dialog, by its window handle.
#pragma once
#include "CWnd.h"

class CComboBox : public CWnd {
public:
    explicit CComboBox(HWND control) : CWnd(control) {}

    // The index of the new entry, CB_ERR or CB_ERRSPACE.
    int AddString(const wchar_t* text) { return static_cast<int>(SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int InsertString(int index, const wchar_t* text)
    {
        return static_cast<int>(SendMessage(CB_INSERTSTRING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text)));
    }
    void ResetContent() { SendMessage(CB_RESETCONTENT); }
    // The index of the entry whose whole text is `text` (ignoring case) after `start` (-1: from the
    // first), or CB_ERR.
    int FindStringExact(int start, const wchar_t* text) const
    {
        return static_cast<int>(SendMessage(CB_FINDSTRINGEXACT, static_cast<WPARAM>(start), reinterpret_cast<LPARAM>(text)));
    }
    int SetCurSel(int index) { return static_cast<int>(SendMessage(CB_SETCURSEL, index)); }
    int GetCurSel() const { return static_cast<int>(SendMessage(CB_GETCURSEL)); }
    int GetCount() const { return static_cast<int>(SendMessage(CB_GETCOUNT)); }
    // The number kept with an entry; CB_ERR for an index without entry.
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(CB_GETITEMDATA, index)); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(CB_SETITEMDATA, index, data)); }
    // The text of the entry; empty for an index without entry.
    CString GetLBText(int index) const;
};
