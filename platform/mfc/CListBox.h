// CListBox: a list-box control of a dialog, by its window handle, with the selection of a list of multiple choice.
#pragma once
#include <vector>
#include "CWnd.h"

class CListBox : public CWnd {
public:
    explicit CListBox(HWND control) : CWnd(control) {}

    // The index of the new entry (in a sorted list where it sorts in), LB_ERR or LB_ERRSPACE.
    int AddString(const wchar_t* text) { return static_cast<int>(SendMessage(LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text))); }
    int GetCount() const { return static_cast<int>(SendMessage(LB_GETCOUNT)); }
    // The text of the entry; empty for an index without entry.
    CString GetText(int index) const
    {
        const LRESULT length = SendMessage(LB_GETTEXTLEN, index);
        if (length == LB_ERR)
            return CString();
        std::vector<wchar_t> buffer(length + 1);
        const LRESULT copied = SendMessage(LB_GETTEXT, index, reinterpret_cast<LPARAM>(buffer.data()));
        return copied == LB_ERR ? CString() : CString(buffer.data(), static_cast<int>(copied));
    }
    // The number kept with an entry; LB_ERR for an index without entry.
    DWORD_PTR GetItemData(int index) const { return static_cast<DWORD_PTR>(SendMessage(LB_GETITEMDATA, index)); }
    int SetItemData(int index, DWORD_PTR data) { return static_cast<int>(SendMessage(LB_SETITEMDATA, index, data)); }
    // Multiple choice: selects or clears one entry (-1: every entry).
    int SetSel(int index, bool select = true) { return static_cast<int>(SendMessage(LB_SETSEL, select, index)); }
    bool GetSel(int index) const { return SendMessage(LB_GETSEL, index) > 0; }
    // Multiple choice: the number of selected entries.
    int GetSelCount() const { return static_cast<int>(SendMessage(LB_GETSELCOUNT)); }
};
