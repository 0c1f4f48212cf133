// FakeAddIn: an add-in for the test host's own tests, whose DescribeAddIn and HandleCommand the test writes.
#pragma once
#include <atomic>
#include <functional>
#include "QorHost.h"

namespace testhost {

// Forwards the two add-in calls to functions that the test supplies, and does its own reference
// counting. The object starts with one reference, which belongs to its creator, and deletes itself
// when the last one is released, so it must be made with new. Both functions must be set before
// they are called, because an empty std::function throws.
class FakeAddIn final : public IQorAddIn5 {
public:
    std::function<HRESULT(QorAddInInfo*, IDispatch*, IQorCommandRegistrar*)> describe;
    std::function<HRESULT(QorCmd*, SAFEARRAY**)> handle;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        *out = nullptr;
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IQorAddIn5))
            return E_NOINTERFACE;
        *out = static_cast<IQorAddIn5*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The count is kept in a local because no member may be read after the delete.
        ULONG refs = --m_refs;
        if (refs == 0)
            delete this;
        return refs;
    }
    STDMETHODIMP DescribeAddIn(QorAddInInfo* info, IDispatch* vault, IQorCommandRegistrar* registrar) override
    {
        return describe(info, vault, registrar);
    }
    STDMETHODIMP HandleCommand(QorCmd* cmd, SAFEARRAY** items) override { return handle(cmd, items); }

private:
    std::atomic<ULONG> m_refs{1};
};

} // namespace testhost
