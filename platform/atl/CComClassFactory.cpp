// CComClassFactory: the class object handed out by DllGetClassObject.
#include "CComClassFactory.h"
#include "CAtlModule.h"
#include "ComBoundary.h"

IClassFactory* CComClassFactory::Create(AtlCreatorFunc creator)
{
    return new CComClassFactory(creator);
}

CComClassFactory::CComClassFactory(AtlCreatorFunc creator) : m_creator(creator)
{
    _pAtlModule->Lock();
}

CComClassFactory::~CComClassFactory()
{
    _pAtlModule->Unlock();
}

STDMETHODIMP CComClassFactory::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory))
        return E_NOINTERFACE;
    *out = static_cast<IClassFactory*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CComClassFactory::AddRef()
{
    return InterlockedIncrement(&m_refs);
}

STDMETHODIMP_(ULONG) CComClassFactory::Release()
{
    const LONG count = InterlockedDecrement(&m_refs);
    if (count == 0)
        delete this;
    return count;
}

STDMETHODIMP CComClassFactory::CreateInstance(IUnknown* outer, REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    return ComBoundary([&] { return m_creator(outer, riid, out); });
}

STDMETHODIMP CComClassFactory::LockServer(BOOL lock)
{
    if (lock)
        _pAtlModule->Lock();
    else
        _pAtlModule->Unlock();
    return S_OK;
}
