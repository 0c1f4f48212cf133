// CQorWorkflow: a workflow of the test vault (IQorWorkflow): its name and a walk over its states.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorWorkflow final : public DispatchStub<IQorWorkflow> {
public:
    CQorWorkflow(std::shared_ptr<HostState> host, long workflowId) : m_host(std::move(host)), m_id(workflowId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorWorkflow
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetFirstStatePosition(IQorPosition** position) override;
    STDMETHODIMP GetNextState(IQorPosition* position, IQorWorkflowState** state) override;

private:
    ~CQorWorkflow() = default;
    WorkflowRecord& Workflow();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

WorkflowRecord& CQorWorkflow::Workflow()
{
    WorkflowRecord* workflow = m_host->model.FindWorkflow(m_id);
    if (!workflow)
        Fail(E_FAIL, L"No workflow with id " + ArgNumber(m_id) + L".");
    return *workflow;
}

HRESULT CQorWorkflow::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorWorkflow))
        *out = static_cast<IQorWorkflow*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorWorkflow::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorWorkflow::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorWorkflow::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(Workflow().name);
        return S_OK;
    });
}

// The workflow lists answer IsNull with S_FALSE while states remain (see IsNullAnswer).
HRESULT CQorWorkflow::GetFirstStatePosition(IQorPosition** position)
{
    ResetOut(position);
    return m_host->Run(L"IQorWorkflow::GetFirstStatePosition", Args(), [&] {
        RequireOut(position);
        *position = NewPosition(m_host, L"states", Workflow().states, IsNullAnswer::FalseWhileItems);
        return S_OK;
    });
}

HRESULT CQorWorkflow::GetNextState(IQorPosition* position, IQorWorkflowState** state)
{
    ResetOut(state);
    return m_host->Run(L"IQorWorkflow::GetNextState", Args(), [&] {
        RequireOut(state);
        long stateId = 0;
        if (!NextPositionItem(position, L"states", stateId))
            return S_FALSE;
        *state = NewWorkflowState(m_host, stateId);
        return S_OK;
    });
}

} // namespace

IQorWorkflow* NewWorkflow(std::shared_ptr<HostState> host, long workflowId)
{
    return new CQorWorkflow(std::move(host), workflowId);
}

} // namespace testhost
