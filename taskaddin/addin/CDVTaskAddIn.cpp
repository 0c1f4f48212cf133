// CDVTaskAddIn: the add-in's description, its hooks, the dispatch of the task commands and the task kind.
#include "addin/CDVTaskAddIn.h"
#include "AddInDescription.h"
#include <wrl/client.h>
#include "AfxModuleState.h"
#include "CAtlModule.h"
#include "ComBoundary.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "dll/RegistryScriptIds.h"
#include "TaskValues.h"

using Microsoft::WRL::ComPtr;

namespace {

// The task commands in the order they are registered.
const HostCommandType TaskHooks[] = {SetupPagesCommand, SetupClosedCommand, DetailsPageCommand,
                                     LaunchCommand,     LaunchClosedCommand, RunCommand};

}

HRESULT CDVTaskAddIn::UpdateRegistry(bool doRegister)
{
    return _pAtlModule->UpdateRegistryFromResource(IDR_DVTASKADDIN, doRegister);
}

STDMETHODIMP CDVTaskAddIn::DescribeAddIn(QorAddInInfo* info, IDispatch*, IQorCommandRegistrar* registrar)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return ComBoundary([&] { return Describe(info, registrar); });
}

HRESULT CDVTaskAddIn::Describe(QorAddInInfo* info, IQorCommandRegistrar* registrar)
{
    if (!info || !registrar)
        return E_POINTER;
    const HRESULT described = DescribeAddInTo(
        *info, L"DRAVEX Task Add-in", L"Add-in used to run custom DRAVEX macros\r\n" + AddInVersionText());
    if (FAILED(described))
        return described;
    HookCommands(registrar);
    return S_OK;
}

void CDVTaskAddIn::HookCommands(IQorCommandRegistrar* registrar)
{
    for (HostCommandType type : TaskHooks)
        registrar->AddHook(type, 0);
}

STDMETHODIMP CDVTaskAddIn::HandleCommand(QorCmd* cmd, SAFEARRAY** items)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return ComBoundary([&] { return Dispatch(cmd, items); });
}

HRESULT CDVTaskAddIn::Dispatch(QorCmd* cmd, SAFEARRAY** items)
{
    if (!cmd || !items || !cmd->vault)
        return E_POINTER;
    ComPtr<IQorVault> vault;
    const HRESULT hr = cmd->vault->QueryInterface(IID_PPV_ARGS(&vault));
    if (FAILED(hr))
        return hr;
    if (!vault)
        return E_NOINTERFACE;
    switch (cmd->type) {
    case SetupPagesCommand:
        return CreateSetupPages(vault.Get(), cmd);
    case SetupClosedCommand:
        return SaveSetupPages(vault.Get(), cmd);
    case DetailsPageCommand:
        return CreateDetailsPage(vault.Get(), cmd);
    case RunCommand:
        return Run(vault.Get(), cmd, items);
    case LaunchCommand:
        return Launch(vault.Get(), cmd, items);
    case LaunchClosedCommand:
        return SaveLaunchPage(vault.Get(), cmd);
    default:
        return S_OK;
    }
}

TypedSafeArray<TaskPageRecord> CDVTaskAddIn::MakePageRecords(ULONG count)
{
    return TypedSafeArray<TaskPageRecord>(count);
}

TypedSafeArray<TaskMenuCommandRecord> CDVTaskAddIn::MakeMenuCommandRecords(ULONG count)
{
    return TypedSafeArray<TaskMenuCommandRecord>(count);
}

TypedSafeArray<TaskResultFileRecord> CDVTaskAddIn::MakeResultFileRecords(ULONG count)
{
    return TypedSafeArray<TaskResultFileRecord>(count);
}

HRESULT CDVTaskAddIn::ReadTaskKind(IUnknown* taskObject, bool fromInstance, TaskKind& kind)
{
    if (!taskObject)
        ThrowComError(E_POINTER, L"The task object is missing.");
    const ScopedBstr name(L"__type");
    ScopedVariant value;
    HRESULT hr;
    if (fromInstance) {
        ComPtr<IQorTaskInstance> instance;
        hr = taskObject->QueryInterface(IID_PPV_ARGS(&instance));
        if (FAILED(hr) && hr != E_NOINTERFACE)
            ThrowIfFailed(hr, L"The task instance could not be queried.");
        if (!instance)
            ThrowComError(E_POINTER, L"The task object is no task instance.");
        hr = instance->GetValue(name.get(), value.put());
    } else {
        ComPtr<IQorTaskProperties> properties;
        hr = taskObject->QueryInterface(IID_PPV_ARGS(&properties));
        if (FAILED(hr) && hr != E_NOINTERFACE)
            ThrowIfFailed(hr, L"The task could not be queried.");
        if (!properties)
            ThrowComError(E_POINTER, L"The task object is no task.");
        hr = properties->GetValue(name.get(), value.put());
    }
    if (FAILED(hr))
        return hr;
    kind = hr == S_FALSE ? ScriptTaskKind : TaskKind(TaskValueInteger(value.get()));
    return S_OK;
}
