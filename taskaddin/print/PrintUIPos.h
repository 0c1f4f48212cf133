// PrintUIPos: an enumeration position handed to the tree-list control, over its own copy of a list of items.
#pragma once
#include <windows.h>
#include "print/FileInfo.h"

// The position's own interface id, by which the add-in finds its position behind an IUnknown.
extern const IID IID_PrintUIPos;

class PrintUIPos final : public RefObj, public IUnknown {
public:
    // A position at the head of a copy of `items`, with a count of 1 for the caller.
    static IUnknown* Create(const Lst<RefPtr<FileInfo>>& items);
    // The position behind `unknown` (counted, for the caller to release), through its interface id.
    static HRESULT From(IUnknown* unknown, PrintUIPos** position);

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(RefObj::AddRef()); }
    STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(RefObj::Release()); }

    // The item at the position, and the position moved on; null at the end.
    FileInfo* Next();

private:
    PrintUIPos() = default;
    Lst<RefPtr<FileInfo>> m_items;
    Lst<RefPtr<FileInfo>>::Node* m_current = nullptr;
};
