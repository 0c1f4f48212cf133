// CadEventSink: one subscription to an event interface of the CAD application, handing each event to its owner.
#pragma once
#include <windows.h>
#include <ocidl.h>
#include <wrl/client.h>

// What receives the events of a CadEventSink; called on the thread the application calls back on.
class CadEventHandler {
public:
    virtual void OnCadEvent(DISPID id, const DISPPARAMS& params) = 0;

protected:
    ~CadEventHandler() = default;
};

// A reference-counted dispatch sink for one event interface. The owner holds one reference and the
// application another while subscribed; Unadvise cuts the link to the owner, so an event that arrives
// later (or a reference the application keeps) never reaches a deleted owner. Events are dispatched by
// their ids alone, so no type library of the application's version is needed.
class CadEventSink final : public IDispatch {
public:
    // "No subscription".
    static constexpr DWORD NoCookie = 0xfefefefe;

    // A new sink with one reference for the caller.
    static CadEventSink* Create(REFIID events, CadEventHandler* handler);

    // Subscribes on the source's connection point of the event interface. A sink that is already
    // subscribed raises E_FAIL (a programming error); a failed subscription is returned.
    HRESULT Advise(IUnknown* source);
    // Ends the subscription (once; later calls give S_FALSE) and forgets the owner.
    HRESULT Unadvise();
    bool Subscribed() const { return cookie != NoCookie; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT index, LCID lcid, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID lcid, DISPID* ids) override;
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* exception, UINT* argError) override;

private:
    CadEventSink(REFIID events, CadEventHandler* handler) : events(events), handler(handler) {}
    ~CadEventSink() = default;

    LONG refs = 1;
    IID events;
    CadEventHandler* handler;
    Microsoft::WRL::ComPtr<IConnectionPoint> point;
    DWORD cookie = NoCookie;
};

// The subscription of one holder: a new sink for its handler, unsubscribed when the holder goes.
class CadSubscription {
public:
    CadSubscription(REFIID events, CadEventHandler* handler) { sink.Attach(CadEventSink::Create(events, handler)); }
    CadSubscription(const CadSubscription&) = delete;
    CadSubscription& operator=(const CadSubscription&) = delete;
    ~CadSubscription() { sink->Unadvise(); }
    CadEventSink* operator->() const { return sink.Get(); }

private:
    Microsoft::WRL::ComPtr<CadEventSink> sink;
};
