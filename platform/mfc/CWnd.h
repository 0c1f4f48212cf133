// CWnd: a window object over a window handle that it does not own; a control object may subclass its
// control so that the control's messages reach the object first.
#pragma once
#include <windows.h>
#include "CString.h"

class CWnd {
public:
    CWnd() = default;
    explicit CWnd(HWND window) : m_hWnd(window) {}
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    // A subclassed control is given back its own window procedure.
    virtual ~CWnd();

    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }
    HWND GetDlgItem(int id) const { return ::GetDlgItem(m_hWnd, id); }
    void SetWindowText(const wchar_t* text) { ::SetWindowTextW(m_hWnd, text); }
    CString GetWindowText() const { return WindowText(m_hWnd); }
    void SetDlgItemText(int id, const wchar_t* text) { ::SetDlgItemTextW(m_hWnd, id, text); }
    CString GetDlgItemText(int id) const { return WindowText(GetDlgItem(id)); }
    BOOL ShowWindow(int show) { return ::ShowWindow(m_hWnd, show); }
    BOOL EnableWindow(BOOL enable = TRUE) { return ::EnableWindow(m_hWnd, enable); }
    BOOL IsWindowEnabled() const { return ::IsWindowEnabled(m_hWnd); }
    HWND SetFocus() { return ::SetFocus(m_hWnd); }
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::SendMessageW(m_hWnd, message, wParam, lParam);
    }
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0) const
    {
        return ::PostMessageW(m_hWnd, message, wParam, lParam);
    }
    // WM_TIMER with the id reaches the window every `elapse` milliseconds until KillTimer; setting an id
    // again restarts it.
    UINT_PTR SetTimer(UINT_PTR id, UINT elapse) { return ::SetTimer(m_hWnd, id, elapse, nullptr); }
    BOOL KillTimer(UINT_PTR id) { return ::KillTimer(m_hWnd, id); }

    // The whole text of any window.
    static CString WindowText(HWND window);

    // Makes this object the control `id` of `parent`: every message of the control reaches WindowProc
    // first, until the control is destroyed or UnsubclassWindow. FALSE without such a control or when the
    // control already has an object.
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    // Gives the control its own window procedure back; the control's handle, or null when not subclassed.
    HWND UnsubclassWindow();
    // The object that subclassed the window, or null.
    static CWnd* FromHandlePermanent(HWND window);
    // A notification of this control to its parent (WM_NOTIFY, or WM_COMMAND with the control's handle),
    // reflected to the control object before the parent sees it: true when handled, with the message's
    // result; the parent's handler then does not see it.
    virtual bool OnChildNotify(UINT, WPARAM, LPARAM, LRESULT&) { return false; }
    // Reflects a WM_COMMAND that a control sent its parent to the control's object: true when the object
    // handled it, with the result.
    static bool ReflectCommand(WPARAM wParam, LPARAM lParam, LRESULT& result);

    HWND m_hWnd = nullptr;

protected:
    // The messages of a subclassed control; by default the control's own processing.
    virtual LRESULT WindowProc(UINT, WPARAM, LPARAM) { return Default(); }
    // The control's own processing of the message under way.
    LRESULT Default();

private:
    static LRESULT CALLBACK SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    WNDPROC m_oldProc = nullptr;
    MSG m_current = {};
};
