// Vell's administration dialogs in a typical state: a vault with a few actions and a release workflow, the
// action "Release" with a block of commands, conditions and variables.
#include "Screens.h"
#include "admin/CAddCondDlg.h"
#include "admin/CAdministrateActionsDlg.h"
#include "admin/CEditActionDlg.h"
#include "admin/CLockCondDlg.h"
#include "admin/CSelectCmdDlg.h"
#include "admin/CStateCondDlg.h"
#include "commands/CmdSetVar.h"
#include "TestHost.h"

namespace {

struct AdminScreen {
    AdminScreen() : host(root.Path())
    {
        const long workflow = host.Model().AddWorkflow(L"Release");
        host.Model().AddState(workflow, L"Draft");
        releasedId = host.Model().AddState(workflow, L"Released");
        host.Model().AddState(workflow, L"Obsolete");
        host.Model().AddVariable(L"Description", 1, 0);
        host.Model().AddVariable(L"Number", 1, 0);
        AddAction(L"Release", L"Checks the drawing in and sends it to the shop");
        AddAction(L"Archive old revisions", L"Moves every revision older than the last two to the archive");
        AddAction(L"Plot", L"Prints the selected drawings on the plotter");
        Action& release = *actions.GetHead();
        release.SetActivation(ActivateByMenuCommand | ActivateOnStateChange);
        release.SetMenuText(L"Tools\\Release");
        release.stateId = releasedId;
        release.statePattern = L"\\Projects\\*.dvxprt";
        AddCommand(release, CmdAllDocumentsType, L"Block START");
        AddCommand(release, CmdEditBoxType, L"Enter the drawing number for %NameOfSelectedFile%");
        AddCommand(release, CmdSetCardVarType, L"Variables ...");
        AddCommand(release, CmdEndAllDocumentsType, L"Block END");
        AddCommand(release, CmdCancelType, L"FALSE");
        AddVariable(release, L"DrawingNumber", Variable::RuntimeValue, L"");
        AddVariable(release, L"Finish", Variable::StaticString, L"Anodised");
        AddVariable(release, L"Home", Variable::EnvironmentValue, L"HOMEPATH");
        AddVariable(release, L"Owner", Variable::CardValue, L"Description");
    }
    void AddAction(const wchar_t* name, const wchar_t* description)
    {
        std::unique_ptr<Action> action(new Action);
        action->SetName(name);
        action->SetDescription(description);
        actions.AddTail(std::move(action));
    }
    static void AddCommand(Action& action, int type, const wchar_t* content)
    {
        std::unique_ptr<Cmd> command = CreateCmd(type, &action);
        command->SetContent(content);
        action.commands.AddTail(std::move(command));
    }
    static void AddVariable(Action& action, const wchar_t* name, int type, const wchar_t* value)
    {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(name);
        variable->SetType(type);
        variable->SetValue(value);
        action.variables.AddTail(std::move(variable));
    }
    Action& Release() { return *actions.GetHead(); }
    IQorVault* Vault() { return vault.Get(); }

    testhost::TempFolder root;
    testhost::TestHost host;
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();  // each call of host.Vault() makes a new one
    ActionList actions;
    long releasedId = 0;
};

}  // namespace

void OpenVellAdministrateActions(ScreenCamera&)
{
    AdminScreen screen;
    ActionAdministration rows(screen.actions);
    CAdministrateActionsDlg(rows, screen.Vault(), nullptr).DoModal();
}

void OpenVellEditAction(ScreenCamera&)
{
    AdminScreen screen;
    CEditActionDlg(screen.Release(), false, screen.Vault(), nullptr).DoModal();
}

void OpenVellSelectCommand(ScreenCamera&)
{
    CSelectCmdDlg(nullptr).DoModal();
}

void OpenVellStateConditions(ScreenCamera&)
{
    AdminScreen screen;
    Action& release = screen.Release();
    CStateCondDlg(release.statePattern, release.stateId, true, screen.Vault(), nullptr).DoModal();
}

void OpenVellCheckOutConditions(ScreenCamera&)
{
    CLockCondDlg(L"\\Projects\\*.dvxasm", 2, false, nullptr).DoModal();
}

void OpenVellAddConditions(ScreenCamera&)
{
    CAddCondDlg(L"\\Projects\\Incoming\\*", true, nullptr).DoModal();
}

void OpenVellSetVariables(ScreenCamera&)
{
    AdminScreen screen;
    CmdSetVar variables(&screen.Release());
    variables.SetVault(screen.Vault());
    variables.Edit(nullptr);
}
