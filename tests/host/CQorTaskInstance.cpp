// CQorTaskInstance: a task instance in the test host (IQorTaskInstance): named values and variables,
// its id, name and state, and the states and progress that the add-in reports.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorTaskInstance final : public DispatchStub<IQorTaskInstance> {
public:
    CQorTaskInstance(std::shared_ptr<HostState> host, TaskRecord* task) : m_host(std::move(host)), m_task(task) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorTaskInstance
    STDMETHODIMP GetValue(BSTR name, VARIANT* value) override;
    STDMETHODIMP SetValue(BSTR name, VARIANT value) override;
    STDMETHODIMP GetVariable(VARIANT key, VARIANT* value) override;
    STDMETHODIMP GetInstanceId(BSTR* instanceId) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP GetState(long* state) override;
    STDMETHODIMP SetState(long state, long code, BSTR message, VARIANT results, long reserved) override;
    STDMETHODIMP StartProgress(long total, long reserved, BSTR path) override;
    STDMETHODIMP SetProgress(long position, BSTR text) override;

private:
    ~CQorTaskInstance() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    TaskRecord* m_task;
};

std::wstring ValueName(const wchar_t* name)
{
    std::wstring text = TextOf(name);
    if (text.empty())
        Fail(E_INVALIDARG, L"A task value needs a name.");
    return text;
}

HRESULT CQorTaskInstance::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorTaskInstance))
        *out = static_cast<IQorTaskInstance*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorTaskInstance::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// S_FALSE, with VT_EMPTY, for a name the instance does not hold.
HRESULT CQorTaskInstance::GetValue(BSTR name, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorTaskInstance::GetValue", Args(name), [&] {
        RequireOut(value);
        const HostVariant* stored = m_task->Value(ValueName(name));
        if (!stored)
            return S_FALSE;
        stored->CopyTo(value);
        return S_OK;
    });
}

HRESULT CQorTaskInstance::SetValue(BSTR name, VARIANT value)
{
    return m_host->Run(L"IQorTaskInstance::SetValue", Args(name, value), [&] {
        m_task->values[ValueName(name)] = HostVariant(value);
        return S_OK;
    });
}

// The key is a number (VT_I4, "{#n}") or a name (VT_BSTR); S_FALSE with VT_EMPTY when absent.
HRESULT CQorTaskInstance::GetVariable(VARIANT key, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorTaskInstance::GetVariable", Args(key), [&] {
        RequireOut(value);
        const HostVariant* stored = nullptr;
        if (key.vt == VT_I4) {
            auto it = m_task->numberedVariables.find(key.lVal);
            if (it != m_task->numberedVariables.end())
                stored = &it->second;
        } else if (key.vt == VT_BSTR) {
            auto it = m_task->namedVariables.find(TextOf(key.bstrVal));
            if (it != m_task->namedVariables.end())
                stored = &it->second;
        } else {
            Fail(E_INVALIDARG, L"A variable key is a number or a name.");
        }
        if (!stored)
            return S_FALSE;
        stored->CopyTo(value);
        return S_OK;
    });
}

HRESULT CQorTaskInstance::GetInstanceId(BSTR* instanceId)
{
    ResetOut(instanceId);
    return m_host->Run(L"IQorTaskInstance::GetInstanceId", Args(), [&] {
        RequireOut(instanceId);
        *instanceId = AllocText(m_task->instanceId);
        return S_OK;
    });
}

HRESULT CQorTaskInstance::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorTaskInstance::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(m_task->name);
        return S_OK;
    });
}

HRESULT CQorTaskInstance::GetState(long* state)
{
    ResetOut(state);
    return m_host->Run(L"IQorTaskInstance::GetState", Args(), [&] {
        RequireOut(state);
        *state = m_task->state;
        return S_OK;
    });
}

// The results are VT_EMPTY, or VT_ARRAY alone holding an array of TaskResultFileRecord, which the host
// reads from parray and destroys (VariantClear refuses that type).
HRESULT CQorTaskInstance::SetState(long state, long code, BSTR message, VARIANT results, long reserved)
{
    bool read = false;
    HRESULT hr = m_host->Run(L"IQorTaskInstance::SetState", Args(state, code, message, results, reserved), [&] {
        read = true;
        TaskStateReport report;
        report.state = state;
        report.code = code;
        report.hasMessage = message != nullptr;
        report.message = TextOf(message);
        if (results.vt == VT_ARRAY) {
            report.hasResults = true;
            TakeRecordArray<TaskResultFileRecord>(results.parray, L"TaskResultFileRecord",
                                                  [&](const TaskResultFileRecord& record) {
                report.results.push_back(
                    TaskResultFile{record.fileId, record.constantOne, record.folderId, record.version});
            });
        } else if (results.vt != VT_EMPTY) {
            Fail(E_INVALIDARG, L"The results must be VT_EMPTY or VT_ARRAY, not " + HostVariant::Describe(results) + L".");
        }
        m_task->state = state;
        m_task->stateReports.push_back(std::move(report));
        return S_OK;
    });
    if (!read && results.vt == VT_ARRAY)
        DestroyUntaken(results.parray);
    return hr;
}

HRESULT CQorTaskInstance::StartProgress(long total, long reserved, BSTR path)
{
    return m_host->Run(L"IQorTaskInstance::StartProgress", Args(total, reserved, path), [&] {
        m_task->progressTotal = total;
        m_task->progressFirstPath = TextOf(path);
        m_task->progress.clear();
        return S_OK;
    });
}

HRESULT CQorTaskInstance::SetProgress(long position, BSTR text)
{
    return m_host->Run(L"IQorTaskInstance::SetProgress", Args(position, text), [&] {
        m_task->progress.push_back(TaskProgress{position, TextOf(text)});
        return S_OK;
    });
}

} // namespace

IQorTaskInstance* NewTaskInstance(std::shared_ptr<HostState> host, TaskRecord* task)
{
    return new CQorTaskInstance(std::move(host), task);
}

} // namespace testhost
