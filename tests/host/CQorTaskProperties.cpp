// CQorTaskProperties: a task's setup object in the test host (IQorTaskProperties): named values and
// values by variable id, and the pages, menu commands and options that the add-in hands over.
#include <atomic>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

class CQorTaskProperties final : public DispatchStub<IQorTaskProperties> {
public:
    CQorTaskProperties(std::shared_ptr<HostState> host, TaskRecord* task) : m_host(std::move(host)), m_task(task) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorTaskProperties
    STDMETHODIMP GetValue(BSTR name, VARIANT* value) override;
    STDMETHODIMP SetValue(BSTR name, VARIANT value) override;
    STDMETHODIMP GetValueById(long variableId, VARIANT* value) override;
    STDMETHODIMP SetValueById(long variableId, VARIANT value) override;
    STDMETHODIMP GetName(BSTR* name) override;
    STDMETHODIMP SetOptions(long options) override;
    STDMETHODIMP SetSetupPages(SAFEARRAY* pages) override;
    STDMETHODIMP SetMenuCommands(SAFEARRAY* commands) override;
    STDMETHODIMP GetMenuCommands(SAFEARRAY** commands) override;

private:
    ~CQorTaskProperties() = default;

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    TaskRecord* m_task;
};

// A value name must be given; names are kept as written.
std::wstring ValueName(const wchar_t* name)
{
    std::wstring text = TextOf(name);
    if (text.empty())
        Fail(E_INVALIDARG, L"A task value needs a name.");
    return text;
}

HRESULT CQorTaskProperties::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorTaskProperties))
        *out = static_cast<IQorTaskProperties*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorTaskProperties::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// S_FALSE, with VT_EMPTY, for a name the task does not hold.
HRESULT CQorTaskProperties::GetValue(BSTR name, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorTaskProperties::GetValue", Args(name), [&] {
        RequireOut(value);
        const HostVariant* stored = m_task->Value(ValueName(name));
        if (!stored)
            return S_FALSE;
        stored->CopyTo(value);
        return S_OK;
    });
}

HRESULT CQorTaskProperties::SetValue(BSTR name, VARIANT value)
{
    return m_host->Run(L"IQorTaskProperties::SetValue", Args(name, value), [&] {
        m_task->values[ValueName(name)] = HostVariant(value);
        return S_OK;
    });
}

HRESULT CQorTaskProperties::GetValueById(long variableId, VARIANT* value)
{
    ResetOut(value);
    return m_host->Run(L"IQorTaskProperties::GetValueById", Args(variableId), [&] {
        RequireOut(value);
        auto it = m_task->valuesById.find(variableId);
        if (it == m_task->valuesById.end())
            return S_FALSE;
        it->second.CopyTo(value);
        return S_OK;
    });
}

HRESULT CQorTaskProperties::SetValueById(long variableId, VARIANT value)
{
    return m_host->Run(L"IQorTaskProperties::SetValueById", Args(variableId, value), [&] {
        m_task->valuesById[variableId] = HostVariant(value);
        return S_OK;
    });
}

HRESULT CQorTaskProperties::GetName(BSTR* name)
{
    ResetOut(name);
    return m_host->Run(L"IQorTaskProperties::GetName", Args(), [&] {
        RequireOut(name);
        *name = AllocText(m_task->name);
        return S_OK;
    });
}

HRESULT CQorTaskProperties::SetOptions(long options)
{
    return m_host->Run(L"IQorTaskProperties::SetOptions", Args(options), [&] {
        m_task->options = options;
        return S_OK;
    });
}

// Takes the array over: keeps each page's caption and window, and the page's callback reference for
// as long as the task lives.
HRESULT CQorTaskProperties::SetSetupPages(SAFEARRAY* pages)
{
    bool read = false;
    HRESULT hr = m_host->Run(L"IQorTaskProperties::SetSetupPages", Args(), [&] {
        read = true;
        std::vector<TaskPage> taken;
        TakeRecordArray<TaskPageRecord>(pages, L"TaskPageRecord", [&](const TaskPageRecord& record) {
            TaskPage page;
            page.caption = TextOf(record.caption);
            page.window = record.window;
            page.callback = record.callback;
            taken.push_back(std::move(page));
        });
        m_task->pages = std::move(taken);
        m_task->pagesSet = true;
        return S_OK;
    });
    if (!read)
        DestroyUntaken(pages);
    return hr;
}

HRESULT CQorTaskProperties::SetMenuCommands(SAFEARRAY* commands)
{
    bool read = false;
    HRESULT hr = m_host->Run(L"IQorTaskProperties::SetMenuCommands", Args(), [&] {
        read = true;
        std::vector<TaskMenuCommand> taken;
        TakeRecordArray<TaskMenuCommandRecord>(commands, L"TaskMenuCommandRecord",
                                               [&](const TaskMenuCommandRecord& record) {
            taken.push_back(TaskMenuCommand{record.commandId, TextOf(record.caption), record.flags,
                                            TextOf(record.statusText)});
        });
        m_task->menuCommands = std::move(taken);
        m_task->menuCommandsSet = true;
        return S_OK;
    });
    if (!read)
        DestroyUntaken(commands);
    return hr;
}

// A new array of the task's menu commands, for the caller to destroy.
HRESULT CQorTaskProperties::GetMenuCommands(SAFEARRAY** commands)
{
    ResetOut(commands);
    return m_host->Run(L"IQorTaskProperties::GetMenuCommands", Args(), [&] {
        RequireOut(commands);
        SAFEARRAY* array = NewRecordArray(__uuidof(TaskMenuCommandRecord), static_cast<ULONG>(m_task->menuCommands.size()));
        TaskMenuCommandRecord* records = static_cast<TaskMenuCommandRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < m_task->menuCommands.size(); ++i) {
                const TaskMenuCommand& command = m_task->menuCommands[i];
                records[i].commandId = command.commandId;
                records[i].caption = AllocText(command.caption);
                records[i].flags = command.flags;
                records[i].statusText = AllocText(command.statusText);
            }
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        *commands = array;
        return S_OK;
    });
}

} // namespace

IQorTaskProperties* NewTaskProperties(std::shared_ptr<HostState> host, TaskRecord* task)
{
    return new CQorTaskProperties(std::move(host), task);
}

} // namespace testhost
