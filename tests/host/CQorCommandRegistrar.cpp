// CQorCommandRegistrar: the registrar handed to DescribeAddIn (IQorCommandRegistrar), keeping every
// hook and menu command registration in order.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorCommandRegistrar final : public DispatchStub<IQorCommandRegistrar> {
public:
    explicit CQorCommandRegistrar(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorCommandRegistrar
    STDMETHODIMP AddHook(long type, long flags) override;
    STDMETHODIMP AddMenuCommand(long menuId, BSTR menuText, long flags, BSTR secondText, BSTR thirdText,
                                long reserved1, long reserved2) override;

private:
    ~CQorCommandRegistrar() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
};

HRESULT CQorCommandRegistrar::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IQorCommandRegistrar))
        *out = static_cast<IQorCommandRegistrar*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorCommandRegistrar::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorCommandRegistrar::AddHook(long type, long flags)
{
    return m_host->Run(L"IQorCommandRegistrar::AddHook", Args(type, flags), [&] {
        Registration registration;
        registration.isHook = true;
        registration.hook = HookRegistration{type, flags};
        m_host->registrations.push_back(std::move(registration));
        return S_OK;
    });
}

HRESULT CQorCommandRegistrar::AddMenuCommand(long menuId, BSTR menuText, long flags, BSTR secondText,
                                             BSTR thirdText, long reserved1, long reserved2)
{
    return m_host->Run(L"IQorCommandRegistrar::AddMenuCommand",
                       Args(menuId, menuText, flags, secondText, thirdText, reserved1, reserved2), [&] {
        Registration registration;
        registration.menuCommand = MenuCommandRegistration{menuId, TextOf(menuText), flags, TextOf(secondText),
                                                           TextOf(thirdText), reserved1, reserved2};
        m_host->registrations.push_back(std::move(registration));
        return S_OK;
    });
}

} // namespace

IQorCommandRegistrar* NewRegistrar(std::shared_ptr<HostState> host)
{
    return new CQorCommandRegistrar(std::move(host));
}

} // namespace testhost
