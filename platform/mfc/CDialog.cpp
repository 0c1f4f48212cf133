// CDialog: the dialog procedure with its exception boundary, modal and modeless creation, the message switch
// and data exchange.
#include "CDialog.h"
#include "AfxModuleState.h"
#include "WindowBoundary.h"

CDialog::~CDialog()
{
    if (!m_modal && m_hWnd) {
        HWND window = m_hWnd;
        Detach();
        ::DestroyWindow(window);
    }
}

INT_PTR CDialog::DoModal()
{
    m_modal = true;
    const INT_PTR result =
        m_template ? ::DialogBoxIndirectParamW(AfxGetResourceHandle(), m_template, m_parent, DialogProc,
                                               reinterpret_cast<LPARAM>(this))
                   : ::DialogBoxParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(m_templateId), m_parent,
                                       DialogProc, reinterpret_cast<LPARAM>(this));
    m_hWnd = nullptr;
    return result;
}

BOOL CDialog::Create(UINT templateId, HWND parent)
{
    m_modal = false;
    m_templateId = templateId;
    m_parent = parent;
    return ::CreateDialogParamW(AfxGetResourceHandle(), MAKEINTRESOURCEW(templateId), parent, DialogProc,
                                reinterpret_cast<LPARAM>(this)) != nullptr;
}

BOOL CDialog::InitModalIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent)
{
    m_template = dialogTemplate;
    m_parent = parent;
    return dialogTemplate != nullptr;
}

BOOL CDialog::CreateIndirect(const DLGTEMPLATE* dialogTemplate, HWND parent)
{
    m_modal = false;
    m_parent = parent;
    return dialogTemplate && ::CreateDialogIndirectParamW(AfxGetResourceHandle(), dialogTemplate, parent, DialogProc,
                                                          reinterpret_cast<LPARAM>(this)) != nullptr;
}

BOOL CDialog::DestroyWindow()
{
    HWND window = m_hWnd;
    return window ? ::DestroyWindow(window) : FALSE;
}

void CDialog::EndDialog(int result)
{
    if (!m_hWnd)
        return;
    if (m_modal)
        ::EndDialog(m_hWnd, result);
    else
        ::ShowWindow(m_hWnd, SW_HIDE);
}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    if (!m_hWnd)
        return TRUE;
    CDataExchange exchange(this, saveAndValidate != FALSE);
    try {
        DoDataExchange(&exchange);
    } catch (const CUserException&) {
        return FALSE;
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    EndDialog(IDCANCEL);
}

void CDialog::Detach()
{
    ::SetWindowLongPtrW(m_hWnd, DWLP_USER, 0);
    m_hWnd = nullptr;
}

INT_PTR CDialog::WithResult(bool handled, LRESULT result)
{
    if (handled)
        ::SetWindowLongPtrW(m_hWnd, DWLP_MSGRESULT, result);
    return handled;
}

INT_PTR CDialog::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (code == BN_CLICKED && id == IDOK) {
        OnOK();
        return TRUE;
    }
    if (code == BN_CLICKED && id == IDCANCEL) {
        OnCancel();
        return TRUE;
    }
    LRESULT reflected = 0;
    if (ReflectCommand(wParam, lParam, reflected))
        return WithResult(true, reflected);
    if (m_initializing)
        return FALSE;
    switch (code) {
    case BN_CLICKED:
        OnButtonClicked(id);
        return TRUE;
    case CBN_SELCHANGE:
        if (!lParam)
            return FALSE;  // an accelerator, not a combo box
        OnComboSelChange(id);
        return TRUE;
    case EN_CHANGE:
        OnEditChange(id);
        return TRUE;
    default:
        return FALSE;
    }
}

INT_PTR CDialog::OnNotifyMessage(WPARAM wParam, LPARAM lParam)
{
    const NMHDR& header = *reinterpret_cast<const NMHDR*>(lParam);
    LRESULT result = 0;
    // The control's own object answers first, also while the dialog initialises.
    CWnd* control = FromHandlePermanent(header.hwndFrom);
    if (control && control->OnChildNotify(WM_NOTIFY, wParam, lParam, result))
        return WithResult(true, result);
    if (m_initializing)
        return FALSE;
    switch (header.code) {
    case TCN_SELCHANGING:
        return WithResult(true, OnTabSelChanging(static_cast<int>(header.idFrom)) ? TRUE : FALSE);
    case TCN_SELCHANGE:
        OnTabSelChange(static_cast<int>(header.idFrom));
        return WithResult(true, 0);
    default: {
        const bool handled = OnNotify(header, result);
        return WithResult(handled, result);
    }
    }
}

INT_PTR CDialog::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    switch (message) {
    case WM_INITDIALOG: {
        m_initializing = true;
        struct EndOfInit {
            bool& flag;
            ~EndOfInit() { flag = false; }
        } end{m_initializing};
        return OnInitDialog();
    }
    case WM_COMMAND:
        return OnCommand(wParam, lParam);
    case WM_NOTIFY:
        return OnNotifyMessage(wParam, lParam);
    case WM_SIZE:
        OnSize(static_cast<UINT>(wParam), LOWORD(lParam), HIWORD(lParam));
        return FALSE;
    case WM_GETMINMAXINFO:
        OnGetMinMaxInfo(*reinterpret_cast<MINMAXINFO*>(lParam));
        return FALSE;
    case WM_ERASEBKGND:
        OnEraseBkgnd(reinterpret_cast<HDC>(wParam));
        return FALSE;
    case WM_SHOWWINDOW:
        OnShowWindow(wParam != FALSE, static_cast<UINT>(lParam));
        return FALSE;
    case WM_NCDESTROY:
        Detach();
        return FALSE;
    default:
        if (message < WM_USER || message >= 0xC000)
            return FALSE;
        const bool handled = OnPrivateMessage(message, wParam, lParam, result);
        return WithResult(handled, result);
    }
}

INT_PTR CALLBACK CDialog::DialogProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Every message runs under this module's state: a page's handlers run in the host's message loop.
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    if (message == WM_INITDIALOG) {
        ::SetWindowLongPtrW(window, DWLP_USER, lParam);
        reinterpret_cast<CDialog*>(lParam)->m_hWnd = window;
    }
    auto* dialog = reinterpret_cast<CDialog*>(::GetWindowLongPtrW(window, DWLP_USER));
    if (!dialog)
        return FALSE;
    return WindowBoundary<INT_PTR>(window, FALSE, [&]() -> INT_PTR {
        try {
            return dialog->OnMessage(message, wParam, lParam);
        } catch (...) {
            // A modal dialog whose handler failed ends, so that the failure is not left half done.
            if (dialog->m_modal && ::IsWindow(window))
                ::EndDialog(window, IDABORT);
            throw;
        }
    });
}
