// The tree-list control's COM object: makes the control's window and forwards loads to it.
#pragma once
#include <windows.h>
#include "XRefTreeList.h"

class CXRefTreeListCtrl final : public IXRefTreeListCtrl {
public:
    // A new object with a count of 1; it holds a lock on the module while it lives.
    CXRefTreeListCtrl();
    CXRefTreeListCtrl(const CXRefTreeListCtrl&) = delete;
    CXRefTreeListCtrl& operator=(const CXRefTreeListCtrl&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP CreateInWindow(LONG parent, LONG x, LONG y, LONG width, LONG height, IFileRefCmd* cmd,
                                BSTR name) override;
    STDMETHODIMP GetWindowHandle(LONG* window) override;
    STDMETHODIMP Reload() override;

private:
    ~CXRefTreeListCtrl();
    LONG m_refs = 1;
    HWND m_window = nullptr;   // the window owns its view; a destroyed window leaves this stale
};
