// The connection point of one event interface of a simulated object.
#include "SimEvents.h"
#include "SimLog.h"
#include <cwchar>

class SimConnectionPoint : public IConnectionPoint
{
public:
    SimConnectionPoint(IConnectionPointContainer* container, REFIID events, const wchar_t* name)
        : m_container(container), m_events(events), m_name(name) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IConnectionPoint))
            return E_NOINTERFACE;
        *out = static_cast<IConnectionPoint*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override
    {
        ULONG refs = InterlockedDecrement(&m_refs);
        if (refs == 0)
            delete this;
        return refs;
    }

    STDMETHODIMP GetConnectionInterface(IID* iid) override
    {
        if (!iid)
            return E_POINTER;
        *iid = m_events;
        return S_OK;
    }
    STDMETHODIMP GetConnectionPointContainer(IConnectionPointContainer** container) override
    {
        if (!container)
            return E_POINTER;
        *container = m_container;
        if (!m_container)
            return E_UNEXPECTED;
        m_container->AddRef();
        return S_OK;
    }
    // The sink must answer the event interface itself, as a dispatch interface.
    STDMETHODIMP Advise(IUnknown* sink, DWORD* cookie) override
    {
        if (!sink || !cookie)
            return E_POINTER;
        *cookie = 0;
        ComPtr<IDispatch> dispatch;
        if (FAILED(sink->QueryInterface(m_events, &dispatch)) || !dispatch) {
            SimLog(L"advise " + m_name + L" refused");
            return CONNECT_E_CANNOTCONNECT;
        }
        *cookie = m_next++;
        m_sinks.emplace(*cookie, dispatch);
        SimLog(L"advise " + m_name + L" " + std::to_wstring(*cookie));
        return S_OK;
    }
    STDMETHODIMP Unadvise(DWORD cookie) override
    {
        SimLog(L"unadvise " + m_name + L" " + std::to_wstring(cookie));
        return m_sinks.erase(cookie) ? S_OK : CONNECT_E_NOCONNECTION;
    }
    STDMETHODIMP EnumConnections(IEnumConnections** connections) override
    {
        if (connections)
            *connections = nullptr;
        return E_NOTIMPL;
    }

    void Fire(DISPID id, const wchar_t* name, const std::vector<std::wstring>& args)
    {
        std::wstring line = L"event " + m_name + L"." + name;
        for (const std::wstring& arg : args)
            line += L" " + arg;
        // A sink may unsubscribe itself or others while it is called: call a snapshot, skipping those gone.
        std::map<DWORD, ComPtr<IDispatch>> sinks = m_sinks;
        SimLog(line + L" sinks=" + std::to_wstring(sinks.size()));
        for (auto& [cookie, sink] : sinks) {
            if (!m_sinks.count(cookie))
                continue;
            std::vector<VARIANT> values(args.size());
            for (size_t i = 0; i < args.size(); ++i) {   // DISPPARAMS holds the arguments last to first
                VARIANT& v = values[args.size() - 1 - i];
                VariantInit(&v);
                v.vt = VT_BSTR;
                v.bstrVal = SysAllocStringLen(args[i].data(), static_cast<UINT>(args[i].size()));
            }
            DISPPARAMS params = {values.empty() ? nullptr : values.data(), nullptr, static_cast<UINT>(values.size()), 0};
            ScopedVariant result;
            HRESULT hr = sink->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, DISPATCH_METHOD, &params, result.put(),
                                      nullptr, nullptr);
            for (VARIANT& v : values)
                VariantClear(&v);
            if (FAILED(hr)) {
                wchar_t text[64];
                swprintf(text, 64, L" failed 0x%08lX", static_cast<unsigned long>(hr));
                SimLog(line + text);
            }
        }
    }
    void Disconnect() { m_sinks.clear(); }
    void Orphan() { m_container = nullptr; m_sinks.clear(); }

private:
    virtual ~SimConnectionPoint() = default;

    LONG m_refs = 1;
    IConnectionPointContainer* m_container;   // not held: the container owns this point
    IID m_events;
    std::wstring m_name;
    std::map<DWORD, ComPtr<IDispatch>> m_sinks;
    DWORD m_next = 1;
};

EventContainer::EventContainer(IUnknown* outer, REFIID events, const wchar_t* eventsName)
    : m_outer(outer), m_point(new SimConnectionPoint(this, events, eventsName))
{
}

EventContainer::~EventContainer()
{
    m_point->Orphan();
    m_point->Release();
}

STDMETHODIMP EventContainer::QueryInterface(REFIID riid, void** out) { return m_outer->QueryInterface(riid, out); }
STDMETHODIMP_(ULONG) EventContainer::AddRef() { return m_outer->AddRef(); }
STDMETHODIMP_(ULONG) EventContainer::Release() { return m_outer->Release(); }

STDMETHODIMP EventContainer::EnumConnectionPoints(IEnumConnectionPoints** points)
{
    if (points)
        *points = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP EventContainer::FindConnectionPoint(REFIID riid, IConnectionPoint** point)
{
    if (!point)
        return E_POINTER;
    *point = nullptr;
    IID events;
    m_point->GetConnectionInterface(&events);
    if (!IsEqualIID(riid, events))
        return CONNECT_E_NOCONNECTION;
    m_point->AddRef();
    *point = m_point;
    return S_OK;
}

void EventContainer::Fire(DISPID id, const wchar_t* name, const std::vector<std::wstring>& args)
{
    ComPtr<SimConnectionPoint> keep(m_point);   // a sink may close the object while it is called
    keep->Fire(id, name, args);
}

void EventContainer::Disconnect()
{
    m_point->Disconnect();
}
