// CVellAddIn: what the add-in tells the host and the menu commands and hooks it registers.
#include "addin/CVellAddIn.h"
#include "AfxModuleState.h"
#include "CAtlModule.h"
#include "ComBoundary.h"
#include "addin/DefaultStringFile.h"
#include "addin/MenuOrder.h"
#include "expand/VarHandler.h"
#include "dll/VellResourceIds.h"

namespace {
const wchar_t AdministratorName[] = L"Chief";
const wchar_t AdminMenuText[] = L"\u00a7(8,TS,Vell)Administrate Actions...";
const wchar_t AdminMenuSecondText[] = L"\u00a7(9,TS,Vell)Administrate Actions";

// The hooks in the order they are registered; an add hook brings its second-text partner.
const HostCommandType HookOrder[] = {AfterStateChangeCommand,  AfterCheckOutCommand,       AfterCheckInCommand,
                                     AfterUndoCheckOutCommand, BeforeStateChangeCommand,   BeforeCheckOutCommand,
                                     BeforeCheckInCommand,     BeforeUndoCheckOutCommand,  BeforeAddCommand,
                                     BeforeAddSecondCommand,   AfterAddCommand,            AfterAddSecondCommand};

// The check-out hook of an action's check-out kind and timing, or 0 for another kind.
int CheckOutHook(const Action& action)
{
    // Kinds 1, 2 and 3 are check-out, check-in and undo check-out, the same numbers that Handle
    // works out for an arriving event, so both must change together. Kind 2 with checkOutAfter set
    // gives AfterCheckInCommand.
    switch (action.checkOutKind) {
    case 1:
        return action.checkOutAfter ? AfterCheckOutCommand : BeforeCheckOutCommand;
    case 2:
        return action.checkOutAfter ? AfterCheckInCommand : BeforeCheckInCommand;
    case 3:
        return action.checkOutAfter ? AfterUndoCheckOutCommand : BeforeUndoCheckOutCommand;
    default:
        return 0;
    }
}
}

HRESULT CVellAddIn::UpdateRegistry(bool doRegister)
{
    return _pAtlModule->UpdateRegistryFromResource(IDR_VELLADDIN, doRegister);
}

void CVellAddIn::FinalRelease()
{
    // ATL calls this after the last reference is gone and before the destructor, while the object
    // is still whole.
    m_store.actions.RemoveAll();
}

STDMETHODIMP CVellAddIn::DescribeAddIn(QorAddInInfo* info, IDispatch* vault, IQorCommandRegistrar* registrar)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return ComBoundary([&] {
        // Built inside the lambda, so its destructor has restored the default file before
        // ComBoundary turns an exception into a result code.
        DefaultStringFile stringFile;
        // The vault argument is queried, not cast: the host declares it as IDispatch.
        const ComPtr<IQorVault> queried = QueryAs<IQorVault>(vault);
        return Describe(info, queried.Get(), registrar);
    });
}

HRESULT CVellAddIn::Describe(QorAddInInfo* info, IQorVault* vault, IQorCommandRegistrar* registrar)
{
    if (!info)
        return E_POINTER;
    // The description is filled in before the registrar is checked, so a null registrar gives
    // E_POINTER with info already written.
    const HRESULT described = DescribeAddInTo(*info, L"Vell", FormatAddInVersion());
    if (FAILED(described))
        return described;
    if (!registrar)
        return E_POINTER;

    // The registrar's results are not looked at.
    const _bstr_t adminText(AdminMenuText);
    const _bstr_t adminSecondText(AdminMenuSecondText);
    const _bstr_t empty(L"");
    if (GetLoggedInUserName(vault) == AdministratorName)
        registrar->AddMenuCommand(AdminMenuCmdId, adminText, AdminMenuFlags, adminSecondText, empty, 0, 0);
    long major = 0;
    long minor = 0;
    // Version 6.3 fails this test, while 6.4 and 7.0 pass. A null vault or a failed version query
    // skips the command.
    if (vault && SUCCEEDED(vault->GetVersion(&major, &minor)) && (major > 6 || (major == 6 && minor > 3)))
        registrar->AddMenuCommand(AdminMenuCmdId, adminText, AdminMenuFlagsNewHost, adminSecondText, empty, 0, 0);

    // Having no vault or no loadable actions is not reported as an error: the add-in stays
    // described, without action commands or hooks.
    if (!vault || !LoadActions(vault))
        return S_OK;
    // RegisterActions adds menu commands in list order, so the sort must come first. The stored
    // list keeps the new order.
    SortActions(m_store.actions);
    RegisterActions(registrar);
    return S_OK;
}

void CVellAddIn::RegisterActions(IQorCommandRegistrar* registrar)
{
    // One mark per hook type, indexed by its value, so ten actions on the same event still lead to
    // one AddHook call. AfterAddSecondCommand must stay the highest value used as an index.
    bool needed[AfterAddSecondCommand + 1] = {};
    const _bstr_t empty(L"");
    for (POSITION position = m_store.actions.GetHeadPosition(); position;) {
        const Action& action = *m_store.actions.GetNext(position);
        const int activation = action.GetActivation();
        // activation is a set of bits tested one by one, so a single action can have a menu
        // command and several hooks.
        if (activation & ActivateByMenuCommand)
            registrar->AddMenuCommand(action.GetMenuId(), _bstr_t(action.GetMenuText().GetString()), ActionMenuFlags,
                                      empty, empty, 0, 0);
        if (activation & ActivateOnStateChange)
            needed[action.stateAfter ? AfterStateChangeCommand : BeforeStateChangeCommand] = true;
        if (activation & ActivateOnCheckOut)
            needed[CheckOutHook(action)] = true;
        if (activation & ActivateOnAdd) {
            needed[action.addAfter ? AfterAddCommand : BeforeAddCommand] = true;
            // Both add hooks of the chosen timing are needed, because Handle reads the path from a
            // different field for each.
            needed[action.addAfter ? AfterAddSecondCommand : BeforeAddSecondCommand] = true;
        }
    }
    for (HostCommandType hook : HookOrder)
        if (needed[hook])
            registrar->AddHook(hook, 0);
}
