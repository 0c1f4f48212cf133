// FocusEdit: the small in-place editor of a list cell, and FocusEditValue, the value it edits.
#pragma once
#include <windows.h>
#include "CWnd.h"

class FocusEdit;

// The value a FocusEdit edits; the editor calls it while its window lives.
class FocusEditValue {
public:
    virtual ~FocusEditValue() = default;
    // The editor's text becomes the value.
    virtual void SetEditText(const CString& text) = 0;
    // The text the editor starts with.
    virtual CString GetEditText() = 0;
    virtual bool IsReadOnly() const = 0;
    // A character or a key-down of the editor before its own handling: true when the value handled it.
    virtual bool OnEditChar(FocusEdit&, UINT /*character*/) { return false; }
    virtual bool OnEditKey(FocusEdit&, UINT /*key*/) { return false; }
    // The editor's window styles.
    virtual bool HasBorder() const { return true; }
    virtual bool IsMultiLine() const { return false; }
};

class FocusEdit : public CWnd {
public:
    FocusEdit() = default;
    // Destroys an editor window still open, storing nothing.
    ~FocusEdit() override;

    // Opens the editor over the cell (client coordinates of `parent`), as the child `id` of the parent, with
    // the value's text all selected and the parent's font; an editor still open is committed first. With
    // `minimumHeight` the editor is at least 20 pixels high at the display's scale. With `liveUpdate` each
    // change is stored in the value once the text has rested for the update delay. The focus comes with a
    // command the editor posts itself, once the click that opened it is handled. False when the window
    // could not be made.
    bool Start(FocusEditValue* value, RECT cell, CWnd* parent, UINT id, bool liveUpdate, bool minimumHeight);
    // Enter and the loss of the focus: stores the editor's text in the value (unless read-only) and closes
    // the editor, once.
    void Commit();
    // Escape: closes the editor without storing its text.
    void Cancel();
    bool IsEditing() const { return m_hWnd != nullptr; }

    // Test seam: the rest, in milliseconds, after which a change is stored (500).
    static void SetUpdateDelay(UINT milliseconds);

    bool OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // Closes the editor; `store` first stores its text.
    void Close(bool store);
    // Answers the registered "WM_GET_HWNDCLASSNAME": "FocusEdit" into the buffer of wParam, of lParam
    // characters.
    LRESULT AnswerClassName(WPARAM wParam, LPARAM lParam);

    FocusEditValue* m_value = nullptr;
    bool m_suppressChange = false;
    bool m_liveUpdate = false;
    bool m_committed = false;
    UINT_PTR m_timer = 0;
};
