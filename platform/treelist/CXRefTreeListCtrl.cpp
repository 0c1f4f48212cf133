// CXRefTreeListCtrl.
#include "CXRefTreeListCtrl.h"
#include <new>
#include "CTreeListProbe.h"
#include "TreeListModule.h"
#include "TreeListView.h"

// Creates the control's window on request and passes reloads to the view behind it. The object
// starts with a count of 1 and no window, so CreateInWindow must succeed before GetWindowHandle or
// Reload can. The window may be destroyed first, so each method checks the stored handle through
// TreeListView::From before relying on it.
CXRefTreeListCtrl::CXRefTreeListCtrl()
{
    TreeListModule::Lock();
}

CXRefTreeListCtrl::~CXRefTreeListCtrl()
{
    TreeListModule::Unlock();
}

STDMETHODIMP CXRefTreeListCtrl::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IXRefTreeListCtrl))
        return E_NOINTERFACE;
    *out = static_cast<IXRefTreeListCtrl*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CXRefTreeListCtrl::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

STDMETHODIMP_(ULONG) CXRefTreeListCtrl::Release()
{
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

STDMETHODIMP CXRefTreeListCtrl::CreateInWindow(LONG parent, LONG x, LONG y, LONG width, LONG height,
                                               IFileRefCmd* cmd, BSTR)
{
    // Window handles carry 32 significant bits, so a LONG can hold one; the cast through LONG_PTR
    // sign-extends it on 64-bit Windows.
    HWND parentWindow = reinterpret_cast<HWND>(static_cast<LONG_PTR>(parent));
    if (!cmd)
        return E_POINTER;
    if (!IsWindow(parentWindow))
        return E_INVALIDARG;
    // One live window for each object: a second call fails while the first window exists, but
    // works again once that window is destroyed.
    if (TreeListView::From(m_window))
        return E_UNEXPECTED;
    try {
        const RECT rect{x, y, x + width, y + height};
        m_window = TreeListView::Create(parentWindow, rect, cmd);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    // The fallback code matters when no error was set: HRESULT_FROM_WIN32(0) is S_OK and would
    // report success without a window.
    return m_window ? S_OK : HRESULT_FROM_WIN32(GetLastError() ? GetLastError() : ERROR_CANNOT_MAKE);
}

STDMETHODIMP CXRefTreeListCtrl::GetWindowHandle(LONG* window)
{
    if (!window)
        return E_POINTER;
    *window = 0;
    if (!TreeListView::From(m_window))
        return E_UNEXPECTED;
    *window = static_cast<LONG>(reinterpret_cast<LONG_PTR>(m_window));
    return S_OK;
}

STDMETHODIMP CXRefTreeListCtrl::Reload()
{
    TreeListView* view = TreeListView::From(m_window);
    if (!view)
        return E_UNEXPECTED;
    try {
        return view->Reload();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}
