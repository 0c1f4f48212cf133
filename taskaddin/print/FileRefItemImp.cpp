// FileRefItemImp.
#include "print/FileRefItemImp.h"
#include <cstdio>
#include "ComBoundary.h"
#include "print/PrintUIPos.h"

namespace {

const LONG kTickColumn = 27;
const LONG kVersionColumn = 8;
const HRESULT kCheckStateSet = 0x40201;

HRESULT CopyText(const std::wstring& text, BSTR* out)
{
    *out = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

} // namespace

IUnknown* FileRefItemImp::Create(FileInfo* info, FileRefOwner& owner)
{
    auto* item = new FileRefItemImp(info, owner);
    item->AddRef();
    return static_cast<IFileRefItem*>(item);
}

HRESULT FileRefItemImp::NextOf(IUnknown* position, FileRefOwner& owner, IUnknown** item)
{
    *item = nullptr;
    PrintUIPos* found = nullptr;
    HRESULT hr = PrintUIPos::From(position, &found);
    if (FAILED(hr))
        return hr;
    FileInfo* info = found->Next();
    found->Release();
    if (!info)
        return S_FALSE;
    *item = Create(info, owner);
    return S_OK;
}

STDMETHODIMP FileRefItemImp::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IFileRefItem))
        *out = static_cast<IFileRefItem*>(this);
    else if (IsEqualIID(riid, IID_IFileRefItem2))
        *out = static_cast<IFileRefItem2*>(this);
    else if (IsEqualIID(riid, IID_IFileRefItem3))
        *out = static_cast<IFileRefItem3*>(this);
    else if (IsEqualIID(riid, IID_IFileRefItemIcon))
        *out = static_cast<IFileRefItemIcon*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP FileRefItemImp::GetChildren(LONG, LONG, IUnknown** position)
{
    return ComBoundary([&] {
        *position = PrintUIPos::Create(m_info->firstList);
        return S_OK;
    });
}

STDMETHODIMP FileRefItemImp::GetNextChild(LONG, LONG, IUnknown* position, IUnknown** item)
{
    return ComBoundary([&] { return NextOf(position, m_owner, item); });
}

STDMETHODIMP FileRefItemImp::GetChildrenEx(LONG reserved1, LONG reserved2, IUnknown** position)
{
    return GetChildren(reserved1, reserved2, position);
}

STDMETHODIMP FileRefItemImp::GetNextChildEx(LONG reserved1, LONG reserved2, IUnknown* position, LONG* flag,
                                            IUnknown** item)
{
    *flag = 1;
    return GetNextChild(reserved1, reserved2, position, item);
}

STDMETHODIMP FileRefItemImp::GetStatus(LONG, LONG* kind, LONG* value, BSTR* text)
{
    if (m_info->statusMessage.empty()) {
        *kind = 1;
        *value = 0;
        return S_OK;
    }
    *kind = 36;
    *value = m_info->state;
    return CopyText(m_info->statusMessage, text);
}

STDMETHODIMP FileRefItemImp::GetName(LONG, BSTR* name)
{
    return CopyText(m_info->name, name);
}

STDMETHODIMP FileRefItemImp::GetFolderPath(LONG, BSTR* path)
{
    return CopyText(m_info->folderPath, path);
}

STDMETHODIMP FileRefItemImp::GetCheckState(LONG, LONG, LONG column, LONG* state, LONG* enabled)
{
    const bool tick = column == kTickColumn && m_info->statusMessage.empty();
    *state = tick && m_info->print ? 1 : 0;
    *enabled = tick ? 1 : 0;
    return S_OK;
}

STDMETHODIMP FileRefItemImp::SetCheckState(LONG, LONG, LONG, LONG column, LONG flag)
{
    return ComBoundary([&] {
        if (column == kTickColumn)
            m_info->print = flag != 0;
        m_owner.UpdateCopiesTotal();
        return kCheckStateSet;
    });
}

STDMETHODIMP FileRefItemImp::GetVersionNumber(LONG column, LONG* version)
{
    *version = column == kVersionColumn ? m_info->version : m_info->secondVersion;
    return S_OK;
}

STDMETHODIMP FileRefItemImp::GetKey(BSTR* key)
{
    wchar_t text[32] = {};
    swprintf(text, 32, L"%p", static_cast<void*>(this));
    return CopyText(text, key);
}

STDMETHODIMP FileRefItemImp::GetOtherChildren(LONG, LONG, IUnknown** position)
{
    return ComBoundary([&] {
        *position = PrintUIPos::Create(m_info->secondList);
        return S_OK;
    });
}

STDMETHODIMP FileRefItemImp::GetNextOtherChild(LONG reserved1, LONG reserved2, IUnknown* position, IUnknown** item)
{
    return GetNextChild(reserved1, reserved2, position, item);
}

STDMETHODIMP FileRefItemImp::GetProperty(LONG kind, LONG, VARIANT* value)
{
    switch (kind) {
    case 0:
        value->vt = VT_BSTR;
        return CopyText(m_info->configuration, &value->bstrVal);
    case 2:
        value->vt = VT_I4;
        value->lVal = (m_info->returnFlags & FileInfo::kSecondKindFlag) ? 2 : 1;
        return S_OK;
    case 4:
        value->vt = VT_I4;
        value->lVal = 1234;
        return S_OK;
    default:
        return E_NOTIMPL;
    }
}

STDMETHODIMP FileRefItemImp::GetIcon(VARIANT* icon)
{
    if (!(m_info->returnFlags & FileInfo::kIconFlag))
        return E_NOTIMPL;
    if (!icon)
        return E_POINTER;
    icon->vt = VT_I4;
    icon->lVal = 154;
    return S_OK;
}
