// The Vell administration part of the demo: the registered Vell opens "Administrate actions" on its menu command;
// an administrator adds an action in the action editor (a menu command and a check-in condition, a block with a
// cancel command, a jump over a message box to a label, the user written into a card variable, a variable), saves it
// with OK, and the action then runs on its check-in and its menu command.
// The dialogs are answered as the tests answer them: each gets its controls set and its buttons pressed.
#include <windows.h>
#include <commctrl.h>
#include <memory>
#include <string>
#include <vector>
#include "CComboBoxEx.h"
#include "CRichEditCtrl.h"
#include "CommandItems.h"
#include "Demo.h"
#include "AdminAnswers.h"
#include "DialogDriver.h"
#include "HostedAddIn.h"
#include "TestHost.h"
#include "admin/AdminIds.h"
#include "editors/EditorIds.h"
#include "model/Action.h"
#include "store/ActionStore.h"

namespace {

void Pick(HWND picker, int type)
{
    Print(L"  Select command: \"" + CommandName(type) + L"\", OK");
    PickCommand(picker, type);
}

std::wstring Caption(HWND dialog)
{
    wchar_t text[256] = {};
    GetWindowTextW(dialog, text, 256);
    return text;
}

// The answers of the administrator, dialog by dialog.
void QueueAnswers(DialogDriver& driver, HWND& admin, HWND& editor)
{
    driver.Then([&](HWND dialog) {
        admin = dialog;
        Print(L"  \"" + Caption(dialog) + L"\" opens: Add");
        PostClick(dialog, IDC_ACTIONS_ADD);
    });
    driver.Then([&](HWND dialog) {
        editor = dialog;
        Print(L"  \"" + Caption(dialog) + L"\": name \"No drafts\", menu command \"Demo\\No drafts\", check-in "
              L"trigger; Conditions...");
        SetDlgItemTextW(dialog, IDC_ACTION_NAME, L"No drafts");
        SetDlgItemTextW(dialog, IDC_ACTION_DESCRIPTION, L"Drafts stay out of the vault");
        Check(dialog, IDC_MENU_COMMAND);
        SetDlgItemTextW(dialog, IDC_MENU_TEXT, L"Demo\\No drafts");
        Check(dialog, IDC_CHECK_OUT);
        PostClick(dialog, IDC_CHECK_OUT_CONDITIONS);
    });
    driver.Then([&](HWND conditions) {
        Print(L"  \"" + Caption(conditions) + L"\": path %.draft, \"Check in\", before; OK");
        SetDlgItemTextW(conditions, IDC_COND_PATH, L"%.draft");
        SendDlgItemMessageW(conditions, IDC_COND_CHOICE, CB_SETCURSEL, 1, 0);
        CheckRadioButton(conditions, IDC_COND_AFTER, IDC_COND_BEFORE, IDC_COND_BEFORE);
        DialogDriver::Press(conditions, IDOK);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        Pick(picker, CmdAllDocumentsType);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        Pick(picker, CmdCancelType);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) {
        Pick(picker, CmdEndAllDocumentsType);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) { Pick(picker, CmdJumpType); });
    driver.Then([&](HWND jump) {
        Print(L"  \"" + Caption(jump) + L"\": if %NameOfSelectedFile% = bracket.dvxprt then goto label \"Done\"; OK");
        SetDlgItemTextW(jump, IDC_JUMP_LEFT, L"%NameOfSelectedFile%");
        SendDlgItemMessageW(jump, IDC_JUMP_CONDITION + 1, BM_CLICK, 0, 0);
        SetDlgItemTextW(jump, IDC_JUMP_RIGHT, L"bracket.dvxprt");
        SetDlgItemTextW(jump, IDC_JUMP_LABELS, L"Done");
        DialogDriver::Press(jump, IDOK);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) { Pick(picker, CmdOkMsgBoxType); });
    driver.Then([&](HWND message) {
        Print(L"  \"" + Caption(message) + L"\": \"%NameOfSelectedFile% stays out of the vault\"; OK");
        SetDlgItemTextW(message, IDC_MESSAGE, L"%NameOfSelectedFile% stays out of the vault");
        DialogDriver::Press(message, IDOK);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) { Pick(picker, CmdLabelType); });
    driver.Then([&](HWND label) {
        Print(L"  \"" + Caption(label) + L"\": \"Done\"; OK");
        SetDlgItemTextW(label, IDC_LABEL_NAME, L"Done");
        DialogDriver::Press(label, IDOK);
        PostClick(editor, IDC_COMMAND_ADD);
    });
    driver.Then([&](HWND picker) { Pick(picker, CmdSetCardVarType); });
    driver.Then([&](HWND card) {
        Print(L"  \"" + Caption(card) + L"\": selected file, card variable \"Stamped by\", value "
              L"\"%NameOfLoggedInUser%\"; OK");
        CComboBoxEx destinations(GetDlgItem(card, IDC_CARD_DESTINATION));
        for (int i = 0; i < destinations.GetCount(); ++i)
            if (destinations.GetItemText(i) == L"Stamped by")
                destinations.SetCurSel(i);
        SetDlgItemTextW(card, IDC_CARD_VALUE, L"%NameOfLoggedInUser%");
        DialogDriver::Press(card, IDOK);
        PostClick(editor, IDC_VARIABLES);
    });
    driver.Then([&](HWND variables) {
        Print(L"  \"" + Caption(variables) + L"\": Add, named \"Reason\"; OK");
        DialogDriver::Click(variables, IDC_VAR_ADD);
        SetDlgItemTextW(variables, IDC_VAR_NAME, L"Reason");
        DialogDriver::Press(variables, IDOK);
        Print(L"  OK in the action editor, OK in the actions dialog");
        DialogDriver::Press(editor, IDOK);
        DialogDriver::Press(admin, IDOK);
    });
}

void PrintStored(IQorVault* vault)
{
    ActionStore store;
    if (!store.LoadActions(vault)) {
        Print(L"The vault's dictionary holds no actions.");
        return;
    }
    Print(L"The actions in the vault's dictionary:");
    for (POSITION position = store.actions.GetHeadPosition(); position;) {
        const Action& action = *store.actions.GetNext(position);
        Print(L"  \"" + std::wstring(action.GetName().GetString()) + L"\" (" + action.GetDescription().GetString() +
              L"): menu id " + std::to_wstring(action.GetMenuId()) + L" \"" + action.GetMenuText().GetString() +
              L"\", activation " + std::to_wstring(action.GetActivation()) + L", check-out kind " +
              std::to_wstring(action.checkOutKind) + (action.checkOutAfter ? L" after" : L" before") +
              L", pattern \"" + action.checkOutPattern.GetString() + L"\"");
        for (POSITION command = action.commands.GetHeadPosition(); command;) {
            const Cmd& cmd = *action.commands.GetNext(command);
            Print(L"    command " + std::wstring(cmd.GetName().GetString()) + L": " + cmd.GetContent().GetString());
        }
        for (POSITION variable = action.variables.GetHeadPosition(); variable;) {
            const Variable& var = *action.variables.GetNext(variable);
            Print(L"    variable " + std::wstring(var.GetName().GetString()) + L" = \"" + var.GetValue().GetString() +
                  L"\"");
        }
    }
}

// One host command on one file; prints its result and cancel field.
bool Send(testhost::HostedAddIn& addIn, testhost::TestHost& host, long type, long menuId, long fileId,
          const std::wstring& what)
{
    testhost::HostCommand command;
    command.type = type;
    command.menuId = menuId;
    command.folderId = host.Model().File(fileId).folderId;
    command.items.push_back(testhost::FileItem(host, type, fileId));
    Print(what);
    const testhost::CommandOutcome outcome = addIn.Run(command);
    Print(L"  result " + Hex(outcome.result) + L", cancel " + std::to_wstring(outcome.cancel) + L" (" +
          (outcome.cancel ? L"the host is told to cancel" : L"the host goes on") + L")");
    return SUCCEEDED(outcome.result);
}

}  // namespace

int RunVellAdminDemo()
{
    Print(L"");
    Print(L"== Vell: an action made in the administration dialog and its editors ==");
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    const long project = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Project");
    const long part = host.Model().AddFile(project, L"bracket.dvxprt", "part");
    const long draft = host.Model().AddFile(project, L"idea.draft", "draft");
    // A text card variable that may be written without a check-out.
    host.Model().AddVariable(L"Stamped by", 1, 0x4);
    // The window classes of the card variables editor, which the host registers for the add-ins.
    AfxInitRichEdit2();
    INITCOMMONCONTROLSEX classes = {sizeof(classes), ICC_LISTVIEW_CLASSES | ICC_USEREX_CLASSES};
    InitCommonControlsEx(&classes);
    std::unique_ptr<testhost::HostedAddIn> addIn;
    const HRESULT created = testhost::HostedAddIn::Create(host, L"Vell.VellAddIn", addIn);
    if (FAILED(created)) {
        Print(L"Vell.VellAddIn could not be created: " + Hex(created) + L" (tools/demo.sh registers Vell.dll first)");
        return 1;
    }
    if (FAILED(addIn->Describe().result)) {
        Print(L"DescribeAddIn failed.");
        return 1;
    }

    Print(L"Menu command \"Administrate Actions\" (" + std::to_wstring(AdminMenuCmdId) + L"):");
    DialogDriver driver;
    HWND admin = nullptr;
    HWND editor = nullptr;
    QueueAnswers(driver, admin, editor);
    testhost::HostCommand administrate;
    administrate.type = MenuCommand;
    administrate.menuId = AdminMenuCmdId;
    const testhost::CommandOutcome administered = addIn->Run(administrate);
    Print(L"  result " + Hex(administered.result) + L", refresh flags " + std::to_wstring(administered.refreshFlags) +
          L", " + std::to_wstring(driver.Pending()) + L" dialogs not shown");
    PrintStored(host.Vault().Get());

    const size_t earlier = host.MenuCommands().size();
    const testhost::AddInDescription described = addIn->Describe();
    const std::vector<testhost::MenuCommandRegistration> menus = host.MenuCommands();
    Print(L"DescribeAddIn " + Hex(described.result) + L" registers:");
    long menuId = 0;
    for (size_t i = earlier; i < menus.size(); ++i) {
        Print(L"  menu command " + std::to_wstring(menus[i].menuId) + L" \"" + menus[i].menuText + L"\"");
        if (menus[i].menuId != AdminMenuCmdId)
            menuId = menus[i].menuId;
    }

    bool ok = SUCCEEDED(administered.result) && driver.Pending() == 0;
    ok &= Send(*addIn, host, BeforeCheckInCommand, 0, draft, L"Before the check-in of idea.draft (hook 5):");
    ok &= Send(*addIn, host, BeforeCheckInCommand, 0, part, L"Before the check-in of bracket.dvxprt (hook 5):");
    ok &= menuId != 0 &&
          Send(*addIn, host, MenuCommand, menuId, part, L"Its menu command (" + std::to_wstring(menuId) + L") on bracket.dvxprt:");
    const testhost::HostVariant* stamped = host.Model().CardValue(part, L"Stamped by", L"");
    Print(L"The card variable \"Stamped by\" of bracket.dvxprt: " +
          (stamped ? testhost::HostVariant::Describe(stamped->get()) : std::wstring(L"(not written)")));
    ok &= stamped != nullptr;
    return ok ? 0 : 1;
}
