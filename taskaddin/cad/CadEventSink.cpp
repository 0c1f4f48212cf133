// CadEventSink: subscription to one event interface of the CAD application and the dispatch of its events.
#include "cad/CadEventSink.h"
#include "ComFailure.h"

CadEventSink* CadEventSink::Create(REFIID events, CadEventHandler* handler)
{
    return new CadEventSink(events, handler);
}

HRESULT CadEventSink::Advise(IUnknown* source)
{
    if (Subscribed())
        ThrowComError(E_FAIL, nullptr);
    if (!source)
        return E_POINTER;
    Microsoft::WRL::ComPtr<IConnectionPointContainer> container;
    HRESULT hr = source->QueryInterface(IID_PPV_ARGS(&container));
    if (FAILED(hr))
        return hr;
    Microsoft::WRL::ComPtr<IConnectionPoint> found;
    hr = container->FindConnectionPoint(events, &found);
    if (FAILED(hr))
        return hr;
    DWORD newCookie = 0;
    hr = found->Advise(this, &newCookie);
    if (FAILED(hr))
        return hr;
    // Stored only after the subscription succeeded, so a failed attempt leaves the sink
    // unsubscribed and Advise can be called again.
    point = found;
    cookie = newCookie;
    return S_OK;
}

HRESULT CadEventSink::Unadvise()
{
    // Comes before the subscription test and the call to the source, so no event that arrives
    // meanwhile reaches the owner. It is not set again: this sink delivers nothing afterwards.
    handler = nullptr;
    if (!Subscribed())
        return S_FALSE;
    HRESULT hr = point->Unadvise(cookie);
    // Cleared even when the source reports a failure, so the sink counts as unsubscribed and a
    // later call does not repeat the attempt.
    cookie = NoCookie;
    point.Reset();
    return hr;
}

STDMETHODIMP CadEventSink::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    // The event interface is a dispatch interface, so its id is answered with the same IDispatch
    // pointer; sources may ask for it while subscribing.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, events))
        *out = static_cast<IDispatch*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) CadEventSink::AddRef()
{
    return InterlockedIncrement(&refs);
}

STDMETHODIMP_(ULONG) CadEventSink::Release()
{
    // The count is kept in a local because the object may be gone by the return.
    LONG left = InterlockedDecrement(&refs);
    if (left == 0)
        delete this;
    return left;
}

STDMETHODIMP CadEventSink::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP CadEventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP CadEventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

// Every event answers S_OK and 0: no failure of the owner's handling goes back to the application.
STDMETHODIMP CadEventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*,
                                  UINT*)
{
    AddRef();  // the handler may end the subscription while it runs
    if (handler) {
        // Stands in for missing parameters, so the handler can rely on a valid reference with
        // cArgs 0.
        DISPPARAMS none = {};
        try {
            handler->OnCadEvent(id, params ? *params : none);
        } catch (...) {
        }
    }
    if (result) {
        VariantInit(result);
        result->vt = VT_I4;
        result->lVal = 0;
    }
    // Matches the AddRef above and may delete the sink, so no member may be used after it.
    Release();
    return S_OK;
}
