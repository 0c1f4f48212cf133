// CQorUser: a user of the test vault (IQorUser): id, name, and the messages sent to the user.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorUser final : public DispatchStub<IQorUser> {
public:
    CQorUser(std::shared_ptr<HostState> host, long userId) : m_host(std::move(host)), m_id(userId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorUser
    STDMETHODIMP GetId(long* userId) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP SendMessage(BSTR subject, BSTR text) override;

private:
    ~CQorUser() = default;
    UserRecord& User();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

UserRecord& CQorUser::User()
{
    UserRecord* user = m_host->model.FindUser(m_id);
    if (!user)
        Fail(E_FAIL, L"No user with id " + ArgNumber(m_id) + L".");
    return *user;
}

HRESULT CQorUser::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorUser))
        *out = static_cast<IQorUser*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorUser::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorUser::GetId(long* userId)
{
    ResetOut(userId);
    return m_host->Run(L"IQorUser::GetId", Args(), [&] {
        RequireOut(userId);
        *userId = User().id;
        return S_OK;
    });
}

HRESULT CQorUser::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorUser::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(User().name);
        return S_OK;
    });
}

HRESULT CQorUser::SendMessage(BSTR subject, BSTR text)
{
    return m_host->Run(L"IQorUser::SendMessage", Args(subject, text), [&] {
        User().messages.push_back(TextOf(subject) + L"|" + TextOf(text));
        return S_OK;
    });
}

} // namespace

IQorUser* NewUser(std::shared_ptr<HostState> host, long userId)
{
    return new CQorUser(std::move(host), userId);
}

} // namespace testhost
