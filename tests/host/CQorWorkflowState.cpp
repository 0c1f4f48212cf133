// CQorWorkflowState: a workflow state of the test vault (IQorWorkflowState): its name and id.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorWorkflowState final : public DispatchStub<IQorWorkflowState> {
public:
    CQorWorkflowState(std::shared_ptr<HostState> host, long stateId) : m_host(std::move(host)), m_id(stateId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorWorkflowState
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetId(long* stateId) override;

private:
    ~CQorWorkflowState() = default;
    StateRecord& State();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

StateRecord& CQorWorkflowState::State()
{
    StateRecord* state = m_host->model.FindState(m_id);
    if (!state)
        Fail(E_FAIL, L"No workflow state with id " + ArgNumber(m_id) + L".");
    return *state;
}

HRESULT CQorWorkflowState::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorWorkflowState))
        *out = static_cast<IQorWorkflowState*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorWorkflowState::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorWorkflowState::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorWorkflowState::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(State().name);
        return S_OK;
    });
}

HRESULT CQorWorkflowState::GetId(long* stateId)
{
    ResetOut(stateId);
    return m_host->Run(L"IQorWorkflowState::GetId", Args(), [&] {
        RequireOut(stateId);
        *stateId = State().id;
        return S_OK;
    });
}

} // namespace

IQorWorkflowState* NewWorkflowState(std::shared_ptr<HostState> host, long stateId)
{
    return new CQorWorkflowState(std::move(host), stateId);
}

} // namespace testhost
