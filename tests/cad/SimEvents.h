// The connection point of one event interface of a simulated object, and the firing of its events.
#pragma once
#include "SimCom.h"
#include <ocidl.h>
#include <olectl.h>
#include <map>
#include <string>
#include <vector>

class SimConnectionPoint;

// The IConnectionPointContainer of an object with one event interface. Held by value in its object, whose
// IUnknown it answers for; the connection point may outlive it (a client may hold it) and is cut off then.
class EventContainer : public IConnectionPointContainer
{
public:
    EventContainer(IUnknown* outer, REFIID events, const wchar_t* eventsName);
    EventContainer(const EventContainer&) = delete;
    EventContainer& operator=(const EventContainer&) = delete;
    virtual ~EventContainer();

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP EnumConnectionPoints(IEnumConnectionPoints** points) override;
    STDMETHODIMP FindConnectionPoint(REFIID riid, IConnectionPoint** point) override;

    // Logs "event <interface>.<name> <args> sinks=<n>" and calls every subscribed sink with the texts as BSTR
    // arguments, in order. A sink that unsubscribes while it is called is handled; failures are logged.
    void Fire(DISPID id, const wchar_t* name, const std::vector<std::wstring>& args = {});
    // Drops every subscription (the object is being closed).
    void Disconnect();

private:
    IUnknown* m_outer;
    SimConnectionPoint* m_point;
};
