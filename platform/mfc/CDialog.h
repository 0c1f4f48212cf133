// CDialog: a modal or modeless dialog from a dialog template of the resource module, with data exchange.
#pragma once
#include "CWnd.h"

// The direction of one data exchange between a dialog's members and its controls.
struct CDataExchange {
    CWnd* m_pDlgWnd;
    bool m_bSaveAndValidate;  // true: controls to members
};

// Moves the text between the control and the member.
void DDX_Text(CDataExchange* pDX, int id, CString& value);

class CDialog : public CWnd {
public:
    // The template id in the resource module (AfxGetResourceHandle) and the owner window (may be null).
    explicit CDialog(UINT templateId, HWND parent = nullptr) : m_templateId(templateId), m_parent(parent) {}
    // Destroys the window of a modeless dialog that still has one.
    ~CDialog() override;

    // Runs the dialog modally; the id that closed it (IDOK, IDCANCEL), or -1 when it could not be made.
    virtual INT_PTR DoModal();
    // Creates the dialog modeless (hidden unless its template is visible); false when it could not be made.
    BOOL Create(UINT templateId, HWND parent = nullptr);
    BOOL DestroyWindow();
    // Closes the dialog: ends a modal one with the result, hides a modeless one.
    void EndDialog(int result);
    // Runs the data exchange in the direction; always true.
    BOOL UpdateData(BOOL saveAndValidate = TRUE);

protected:
    // The default handlers: initialisation exchanges the members to the controls; OK exchanges them
    // back and closes with IDOK; Cancel closes with IDCANCEL.
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange*) {}
    // WM_COMMAND: true when handled. The default handles IDOK and IDCANCEL.
    virtual bool OnCommand(WPARAM wParam, LPARAM lParam);

private:
    static INT_PTR CALLBACK DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    INT_PTR HandleMessage(UINT message, WPARAM wParam, LPARAM lParam);

    UINT m_templateId;
    HWND m_parent;
    bool m_modal = false;
};
