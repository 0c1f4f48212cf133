// CTreeListProbe.
#include "CTreeListProbe.h"
#include <new>
#include "TreeListModule.h"
#include "TreeListView.h"

// Lets a caller count, read, expand and tick the rows of one tree-list window through COM. The
// object keeps only the window handle: each call turns it into a view again with
// TreeListView::From, so a destroyed window yields E_UNEXPECTED instead of a stale pointer. Find
// does this for the calls that take a path, and the view does the work. The module lock taken here
// and dropped in the destructor keeps the library from reporting itself unloadable while a probe
// lives.
CTreeListProbe::CTreeListProbe(HWND window) : m_window(window)
{
    TreeListModule::Lock();
}

CTreeListProbe::~CTreeListProbe()
{
    TreeListModule::Unlock();
}

STDMETHODIMP CTreeListProbe::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IXRefTreeListProbe))
        return E_NOINTERFACE;
    *out = static_cast<IXRefTreeListProbe*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CTreeListProbe::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

STDMETHODIMP_(ULONG) CTreeListProbe::Release()
{
    // The new count is kept in a local because m_refs is gone once the object has deleted itself.
    LONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CTreeListProbe::Find(BSTR path, TreeListView*& view, TreeListNode*& node) const
{
    view = TreeListView::From(m_window);
    if (!view)
        return E_UNEXPECTED;
    // A null path counts as an empty one. The node found still belongs to the view, and the next
    // Reload frees it.
    node = view->FindNode(path ? path : L"");
    return node ? S_OK : TYPE_E_ELEMENTNOTFOUND;
}

STDMETHODIMP CTreeListProbe::CountNodes(LONG* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    TreeListView* view = TreeListView::From(m_window);
    if (!view)
        return E_UNEXPECTED;
    *count = view->CountNodes();
    return S_OK;
}

STDMETHODIMP CTreeListProbe::GetNode(BSTR path, BSTR* name, LONG* ticked, LONG* enabled)
{
    if (!name || !ticked || !enabled)
        return E_POINTER;
    *name = nullptr;
    *ticked = *enabled = 0;
    TreeListView* view = nullptr;
    TreeListNode* node = nullptr;
    HRESULT hr = Find(path, view, node);
    if (FAILED(hr))
        return hr;
    *name = SysAllocString(node->name.c_str());
    if (!*name)
        return E_OUTOFMEMORY;
    // The tick state is asked of the item at this moment; if the item can't tell, both values are
    // 0 and the call still succeeds.
    view->CheckState(*node, *ticked, *enabled);
    return S_OK;
}

STDMETHODIMP CTreeListProbe::Expand(BSTR path)
{
    TreeListView* view = nullptr;
    TreeListNode* node = nullptr;
    HRESULT hr = Find(path, view, node);
    if (FAILED(hr))
        return hr;
    try {
        // Loading children allocates, and a C++ exception must not leave a COM method, so running
        // out of memory becomes an HRESULT.
        return view->Expand(*node);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

STDMETHODIMP CTreeListProbe::ClickTick(BSTR path)
{
    TreeListView* view = nullptr;
    TreeListNode* node = nullptr;
    HRESULT hr = Find(path, view, node);
    return FAILED(hr) ? hr : view->ClickTick(*node);
}
