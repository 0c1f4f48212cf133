// PrintUIPos.
#include "print/PrintUIPos.h"

// {7C0E5D1A-3B2F-4E8A-9D61-2A4F8B0C6E13}
const IID IID_PrintUIPos = {0x7c0e5d1a, 0x3b2f, 0x4e8a, {0x9d, 0x61, 0x2a, 0x4f, 0x8b, 0x0c, 0x6e, 0x13}};

// Hands out items one at a time from a private copy of a list, so that a rebuild of the original
// list does not disturb a running enumeration. The caller owns the one count taken here.
IUnknown* PrintUIPos::Create(const Lst<RefPtr<FileInfo>>& items)
{
    auto* position = new PrintUIPos;
    position->AddRef();
    try {
        for (auto* node = items.GetHead(); node; node = node->next)
            position->m_items.AddTail(node->element);
    } catch (...) {
        position->Release();
        throw;
    }
    position->m_current = position->m_items.GetHead();
    return static_cast<IUnknown*>(position);
}

HRESULT PrintUIPos::From(IUnknown* unknown, PrintUIPos** position)
{
    *position = nullptr;
    // Received as IUnknown*, the type QueryInterface stores; the cast below then adjusts the
    // address to the start of the object.
    IUnknown* found = nullptr;
    HRESULT hr = unknown->QueryInterface(IID_PrintUIPos, reinterpret_cast<void**>(&found));
    if (SUCCEEDED(hr))
        *position = static_cast<PrintUIPos*>(found);
    return hr;
}

STDMETHODIMP PrintUIPos::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_PrintUIPos))
        return E_NOINTERFACE;
    *out = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
}

FileInfo* PrintUIPos::Next()
{
    if (!m_current)
        return nullptr;
    // Not counted for the caller: the copied list holds the reference.
    FileInfo* item = m_current->element.Get();
    m_current = m_current->next;
    return item;
}
