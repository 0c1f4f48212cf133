// CWnd: the subclassing of a dialog's control by a control object, with its exception boundary.
#include "CWnd.h"
#include "AfxModuleState.h"
#include "WindowBoundary.h"

namespace {

// The window property that holds the control object.
const wchar_t kObjectProperty[] = L"DvControlObject";

}  // namespace

CWnd::~CWnd()
{
    UnsubclassWindow();
}

CWnd* CWnd::FromHandlePermanent(HWND window)
{
    return window ? static_cast<CWnd*>(::GetPropW(window, kObjectProperty)) : nullptr;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent)
{
    HWND control = parent ? ::GetDlgItem(parent->GetSafeHwnd(), static_cast<int>(id)) : nullptr;
    if (!control || m_oldProc || FromHandlePermanent(control))
        return FALSE;
    if (!::SetPropW(control, kObjectProperty, this))
        return FALSE;
    m_hWnd = control;
    m_oldProc = reinterpret_cast<WNDPROC>(
        ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(SubclassProc)));
    return TRUE;
}

HWND CWnd::UnsubclassWindow()
{
    if (!m_oldProc)
        return nullptr;
    HWND control = m_hWnd;
    ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(m_oldProc));
    ::RemovePropW(control, kObjectProperty);
    m_oldProc = nullptr;
    m_hWnd = nullptr;
    return control;
}

bool CWnd::ReflectCommand(WPARAM wParam, LPARAM lParam, LRESULT& result)
{
    CWnd* control = lParam ? FromHandlePermanent(reinterpret_cast<HWND>(lParam)) : nullptr;
    return control && control->OnChildNotify(WM_COMMAND, wParam, lParam, result);
}

LRESULT CWnd::Default()
{
    return ::CallWindowProcW(m_oldProc, m_hWnd, m_current.message, m_current.wParam, m_current.lParam);
}

LRESULT CALLBACK CWnd::SubclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    CWnd* object = FromHandlePermanent(window);
    if (!object)
        return ::DefWindowProcW(window, message, wParam, lParam);
    if (message == WM_NCDESTROY) {
        const WNDPROC own = object->m_oldProc;
        object->UnsubclassWindow();
        return ::CallWindowProcW(own, window, message, wParam, lParam);
    }
    // A handler may send the control further messages: each restores the one under way when it ends.
    const MSG outer = object->m_current;
    object->m_current = MSG{window, message, wParam, lParam, 0, {}};
    const LRESULT result = WindowBoundary<LRESULT>(window, 0, [&] {
        LRESULT reflected = 0;
        if (message == WM_COMMAND && reinterpret_cast<HWND>(lParam) != window && ReflectCommand(wParam, lParam, reflected))
            return reflected;
        return object->WindowProc(message, wParam, lParam);
    });
    object->m_current = outer;
    return result;
}
