// FileRefItemImp: one item of the print dialog's tree as the tree-list control sees it, over a FileInfo; and
// FileRefOwner, what an item asks of the dialog that owns it.
#pragma once
#include <windows.h>
#include "print/FileInfo.h"
#include "XRefTreeList.h"

class FileRefOwner {
public:
    // Shows the copies total again: a tick changed.
    virtual void UpdateCopiesTotal() = 0;

protected:
    ~FileRefOwner() = default;
};

class FileRefItemImp final : public RefObj,
                             public IFileRefItem,
                             public IFileRefItem2,
                             public IFileRefItem3,
                             public IFileRefItemIcon {
public:
    // A new item over `info` with a count of 1 for the caller, as its IUnknown.
    static IUnknown* Create(FileInfo* info, FileRefOwner& owner);
    // The next item of a position as a new item (S_OK), or S_FALSE at the end; the position must be a
    // PrintUIPos (its lookup's failure is returned).
    static HRESULT NextOf(IUnknown* position, FileRefOwner& owner, IUnknown** item);

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(RefObj::AddRef()); }
    STDMETHODIMP_(ULONG) Release() override { return static_cast<ULONG>(RefObj::Release()); }

    // IFileRefItem
    STDMETHODIMP GetChildren(LONG, LONG, IUnknown** position) override;
    STDMETHODIMP GetNextChild(LONG, LONG, IUnknown* position, IUnknown** item) override;
    STDMETHODIMP GetChildrenEx(LONG, LONG, IUnknown** position) override;
    STDMETHODIMP GetNextChildEx(LONG, LONG, IUnknown* position, LONG* flag, IUnknown** item) override;
    STDMETHODIMP GetStatus(LONG, LONG* kind, LONG* value, BSTR* text) override;
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP GetName(LONG, BSTR* name) override;
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved9() override { return E_NOTIMPL; }
    STDMETHODIMP GetFolderPath(LONG, BSTR* path) override;
    STDMETHODIMP GetCheckState(LONG, LONG, LONG column, LONG* state, LONG* enabled) override;
    STDMETHODIMP SetCheckState(LONG, LONG, LONG, LONG column, LONG flag) override;
    STDMETHODIMP GetVersionNumber(LONG column, LONG* version) override;
    STDMETHODIMP Reserved14() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved15() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved16() override { return E_NOTIMPL; }
    STDMETHODIMP GetKey(BSTR* key) override;
    // IFileRefItem2
    STDMETHODIMP GetOtherChildren(LONG, LONG, IUnknown** position) override;
    STDMETHODIMP GetNextOtherChild(LONG, LONG, IUnknown* position, IUnknown** item) override;
    // IFileRefItem3
    STDMETHODIMP GetProperty(LONG kind, LONG, VARIANT* value) override;
    STDMETHODIMP Reserved2() override { return E_NOTIMPL; }
    // IFileRefItemIcon
    STDMETHODIMP GetIcon(VARIANT* icon) override;

private:
    FileRefItemImp(FileInfo* info, FileRefOwner& owner) : m_info(info), m_owner(owner) {}
    RefPtr<FileInfo> m_info;
    FileRefOwner& m_owner;
};
