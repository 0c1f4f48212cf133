// CQorUserGroup: a user group of the test vault (IQorUserGroup): name, and the messages sent to it.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorUserGroup final : public DispatchStub<IQorUserGroup> {
public:
    CQorUserGroup(std::shared_ptr<HostState> host, long groupId) : m_host(std::move(host)), m_id(groupId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorUserGroup
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP SendMessage(BSTR subject, BSTR text, long flags) override;

private:
    ~CQorUserGroup() = default;
    GroupRecord& Group();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

GroupRecord& CQorUserGroup::Group()
{
    GroupRecord* group = m_host->model.FindGroup(m_id);
    if (!group)
        Fail(E_FAIL, L"No group with id " + ArgNumber(m_id) + L".");
    return *group;
}

HRESULT CQorUserGroup::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorUserGroup))
        *out = static_cast<IQorUserGroup*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorUserGroup::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorUserGroup::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorUserGroup::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(Group().name);
        return S_OK;
    });
}

HRESULT CQorUserGroup::SendMessage(BSTR subject, BSTR text, long flags)
{
    return m_host->Run(L"IQorUserGroup::SendMessage", Args(subject, text, flags), [&] {
        Group().messages.push_back(TextOf(subject) + L"|" + TextOf(text));
        return S_OK;
    });
}

} // namespace

IQorUserGroup* NewUserGroup(std::shared_ptr<HostState> host, long groupId)
{
    return new CQorUserGroup(std::move(host), groupId);
}

} // namespace testhost
