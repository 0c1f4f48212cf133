// CDialog: a modal dialog, or a modeless one or child page on any window, from a template of the resource
// module, with one message switch to virtual handlers and data exchange.
#pragma once
#include <windows.h>
#include <commctrl.h>
#include "CDataExchange.h"
#include "CWnd.h"

class CDialog : public CWnd {
public:
    // The template id in the resource module (AfxGetResourceHandle) and the owner window (may be null: a
    // page is made without one and created on the host's window).
    explicit CDialog(UINT templateId, HWND parent = nullptr) : m_templateId(templateId), m_parent(parent) {}
    // Destroys the window of a modeless dialog that still has one; no message of it reaches this object.
    ~CDialog() override;

    // Runs the dialog modally; the id that closed it (IDOK, IDCANCEL; IDABORT when a handler failed), or
    // -1 when it could not be made.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless on `parent`, which need not be a window of ours (a child template:
    // DS_CONTROL | WS_CHILD, not visible, is shown by its parent's owner). False when it could not be made.
    BOOL Create(UINT templateId, HWND parent = nullptr);
    // The same from a template in memory, which must stay loaded while the dialog exists: the next DoModal
    // runs from it with the owner; CreateIndirect makes the dialog modeless at once.
    BOOL InitModalIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent = nullptr);
    BOOL CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent = nullptr);
    BOOL DestroyWindow();
    // Closes the dialog: ends a modal one with the result, hides a modeless one. Without a window nothing.
    void EndDialog(int result);
    // Runs the data exchange in the direction; FALSE when saving was refused (CDataExchange::Fail). Without
    // a window (an option page never shown) it exchanges nothing and gives TRUE.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    // The default handlers: initialisation exchanges the members to the controls; OK exchanges them
    // back and closes with IDOK unless refused; Cancel closes with IDCANCEL.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}

    // Notifications of the controls, by control id. None arrives while the dialog initialises: its own
    // set-up is not a user's action, and the handlers may expect a finished dialog.
    virtual void OnButtonClicked(int) {}   // BN_CLICKED, also a WM_COMMAND without control
    virtual void OnComboSelChange(int) {}  // CBN_SELCHANGE
    virtual void OnEditChange(int) {}      // EN_CHANGE
    // A tab control's TCN_SELCHANGING: true keeps the current tab (the control is answered TRUE);
    // TCN_SELCHANGE after the new tab became current.
    virtual bool OnTabSelChanging(int) { return false; }
    virtual void OnTabSelChange(int) {}
    // Any other WM_NOTIFY: true when handled, with the message's result (written to DWLP_MSGRESULT).
    virtual bool OnNotify(const NMHDR&, LRESULT&) { return false; }
    // WM_SIZE and WM_SHOWWINDOW; the dialog manager's own handling follows.
    virtual void OnSize(UINT, int, int) {}
    virtual void OnShowWindow(bool, UINT) {}
    // WM_GETMINMAXINFO once the dialog is initialising: the limits of the window's size.
    virtual void OnGetMinMaxInfo(MINMAXINFO&) {}
    // WM_ERASEBKGND before the dialog manager erases the background with the device context, which the
    // handler may clip.
    virtual void OnEraseBkgnd(HDC) {}
    // Private messages (WM_USER up to the registered range): true when handled, with the result.
    virtual bool OnPrivateMessage(UINT, WPARAM, LPARAM, LRESULT&) { return false; }

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR OnCommand(WPARAM wParam, LPARAM lParam);
    INT_PTR OnNotifyMessage(WPARAM wParam, LPARAM lParam);
    INT_PTR WithResult(bool handled, LRESULT result);
    void Detach();

    UINT m_templateId;
    const DLGTEMPLATE* m_template = nullptr;
    HWND m_parent;
    bool m_modal = false;
    bool m_initializing = false;
};
