// CQorVariable: a data-card variable of the test vault (IQorVariable): name, id, type and flags.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"

namespace testhost {

namespace {

class CQorVariable final : public DispatchStub<IQorVariable> {
public:
    CQorVariable(std::shared_ptr<HostState> host, long variableId) : m_host(std::move(host)), m_id(variableId) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorVariable
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetId(long* variableId) override;
    STDMETHODIMP GetType(long* variableType) override;
    STDMETHODIMP GetFlags(long* flags) override;

private:
    ~CQorVariable() = default;
    VariableRecord& Variable();

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    long m_id;
};

VariableRecord& CQorVariable::Variable()
{
    VariableRecord* variable = m_host->model.FindVariable(m_id);
    if (!variable)
        Fail(E_FAIL, L"No variable with id " + ArgNumber(m_id) + L".");
    return *variable;
}

HRESULT CQorVariable::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorVariable))
        *out = static_cast<IQorVariable*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorVariable::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

HRESULT CQorVariable::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorVariable::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(Variable().name);
        return S_OK;
    });
}

HRESULT CQorVariable::GetId(long* variableId)
{
    ResetOut(variableId);
    return m_host->Run(L"IQorVariable::GetId", Args(), [&] {
        RequireOut(variableId);
        *variableId = Variable().id;
        return S_OK;
    });
}

HRESULT CQorVariable::GetType(long* variableType)
{
    ResetOut(variableType);
    return m_host->Run(L"IQorVariable::GetType", Args(), [&] {
        RequireOut(variableType);
        *variableType = Variable().type;
        return S_OK;
    });
}

HRESULT CQorVariable::GetFlags(long* flags)
{
    ResetOut(flags);
    return m_host->Run(L"IQorVariable::GetFlags", Args(), [&] {
        RequireOut(flags);
        *flags = Variable().flags;
        return S_OK;
    });
}

} // namespace

IQorVariable* NewVariable(std::shared_ptr<HostState> host, long variableId)
{
    return new CQorVariable(std::move(host), variableId);
}

} // namespace testhost
