// The probe interface of one tree-list window, for tests: reads and clicks rows by path.
#pragma once
#include <windows.h>
#include "XRefTreeList.h"

struct TreeListNode;
class TreeListView;

class CTreeListProbe final : public IXRefTreeListProbe {
public:
    // A new object with a count of 1 over the window; calls after the window is gone fail.
    explicit CTreeListProbe(HWND window);
    CTreeListProbe(const CTreeListProbe&) = delete;
    CTreeListProbe& operator=(const CTreeListProbe&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    STDMETHODIMP CountNodes(LONG* count) override;
    STDMETHODIMP GetNode(BSTR path, BSTR* name, LONG* ticked, LONG* enabled) override;
    STDMETHODIMP Expand(BSTR path) override;
    STDMETHODIMP ClickTick(BSTR path) override;

private:
    ~CTreeListProbe();
    // The view and the row at the path; a failure when the window or the row is not there.
    HRESULT Find(BSTR path, TreeListView*& view, TreeListNode*& node) const;
    LONG m_refs = 1;
    HWND m_window;
};
