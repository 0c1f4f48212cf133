// The Vell part of the demo: an action stored in the vault's dictionary runs on a check-in and on its menu command.
#include <windows.h>
#include <wrl/client.h>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>
#include "store/ActionStore.h"
#include "commands/CmdRegistry.h"
#include "commands/ControlCommands.h"
#include "commands/PromptCommands.h"
#include "RecordArrays.h"
#include "Demo.h"
#include "QorHostTypeLib.h"
#include "TestHost.h"

using Microsoft::WRL::ComPtr;

namespace {

const wchar_t DemoKey[] = L"Software\\Dravex\\VellDemo";

std::wstring StampValue()
{
    wchar_t text[512];
    DWORD size = sizeof(text);
    if (RegGetValueW(HKEY_CURRENT_USER, DemoKey, L"LastRun", RRF_RT_REG_SZ, nullptr, text, &size) != ERROR_SUCCESS)
        return L"(nothing written)";
    return text;
}

// "Stamp": its menu command and after every check-in it writes who ran it on which file and shows it.
// "Guard": before a check-in of a .tmp file it tells the host to cancel.
bool StoreActions(IQorVault* vault)
{
    ActionStore store;
    std::unique_ptr<Action> stamp(new Action);
    stamp->SetName(L"Stamp");
    stamp->SetMenuText(L"Demo\\Stamp");
    stamp->SetMenuId(102);
    stamp->SetActivation(ActivateByMenuCommand | ActivateOnCheckOut);
    stamp->checkOutKind = 2;
    std::unique_ptr<CmdRegistry> write(new CmdRegistry(stamp.get()));
    write->keyPath = L"HKEY_CURRENT_USER\\Software\\Dravex\\VellDemo\\LastRun";
    write->value = L"%NameOfSelectedFile% in %NameOfCurrentFolder% by %NameOfLoggedInUser%";
    write->kind = 0;
    stamp->commands.AddTail(std::move(write));
    std::unique_ptr<CmdOkMsgBox> show(new CmdOkMsgBox(stamp.get()));
    show->message = L"Stamped %NameOfSelectedFile% (version %CurrentVersionOfFile%)";
    stamp->commands.AddTail(std::move(show));
    store.actions.AddTail(std::move(stamp));

    std::unique_ptr<Action> guard(new Action);
    guard->SetName(L"Guard");
    guard->SetMenuId(103);
    guard->SetActivation(ActivateOnCheckOut);
    guard->checkOutKind = 2;
    guard->checkOutAfter = false;
    guard->checkOutPattern = L"%.tmp";
    std::unique_ptr<Cmd> cancel(new CmdCancel(guard.get()));
    cancel->SetContent(L"TRUE");
    guard->commands.AddTail(std::move(cancel));
    store.actions.AddTail(std::move(guard));
    return store.SaveActions(vault);
}

// One host command on one file; prints the result and the answers the add-in wrote into the record.
bool SendCommand(IQorAddIn5* addIn, IQorVault* vault, testhost::TestHost& host, long type, long menuId, long fileId,
                 const std::wstring& what)
{
    QorCmd cmd{};
    cmd.type = type;
    cmd.menuId = menuId;
    cmd.vault = vault;
    const long folderId = host.Model().File(fileId).folderId;
    cmd.folderId = folderId;
    SAFEARRAY* items = testhost::NewRecordArray(__uuidof(CommandFileRecord), 1);
    CommandFileRecord* record = static_cast<CommandFileRecord*>(items->pvData);
    record->objectId = fileId;
    record->folderId = folderId;
    record->thirdId = folderId;
    record->path = SysAllocString(host.Model().FilePath(fileId).c_str());
    record->objectKind = 1;
    Print(what);
    const HRESULT hr = addIn->HandleCommand(&cmd, &items);
    SafeArrayDestroy(items);
    Print(L"  result " + Hex(hr) + L", cancel " + std::to_wstring(cmd.cancel) + L" (" +
          (cmd.cancel ? L"the host is told to cancel" : L"the host goes on") + L"); registry stamp: " + StampValue());
    return SUCCEEDED(hr);
}

}  // namespace

// Every message box of the add-in is printed and answered with OK instead of being shown.
extern "C" __declspec(dllexport) int DvAnswerMessageBox(HWND, const wchar_t* text, const wchar_t* caption, UINT)
{
    Print(std::wstring(L"  [") + caption + L"] " + text);
    return IDOK;
}

int RunVellDemo()
{
    Print(L"");
    Print(L"== Vell: actions from the vault's dictionary on a check-in and on a menu command ==");
    if (FAILED(RegisterQorHostTypeLib())) {
        Print(L"The host's type library could not be registered.");
        return 1;
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, DemoKey);
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    host.Model().FindUser(host.Model().loggedInUserId)->name = L"Chief";
    const long project = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Project");
    const long part = host.Model().AddFile(project, L"bracket.dvxprt", "part");
    const long scratch = host.Model().AddFile(project, L"scratch.tmp", "scratch");
    ComPtr<IQorVault> vault = host.Vault();
    Print(L"Vault " + root.Path() + L" with " + host.Model().FilePath(part) + L" and " + host.Model().FilePath(scratch));
    if (!StoreActions(vault.Get())) {
        Print(L"The actions could not be stored in the vault's dictionary.");
        return 1;
    }
    Print(L"Stored in the dictionary \"VellAddInDict\": Stamp (menu Demo\\Stamp and after a check-in: writes "
          L"HKCU\\Software\\Dravex\\VellDemo\\LastRun and shows a message) and Guard (before a check-in of *.tmp: "
          L"cancel)");

    CLSID clsid{};
    ComPtr<IQorAddIn5> addIn;
    if (FAILED(CLSIDFromProgID(L"Vell.VellAddIn", &clsid)) ||
        FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&addIn)))) {
        Print(L"Vell.VellAddIn is not registered (tools/demo.sh registers Vell.dll first).");
        return 1;
    }
    QorAddInInfo info{};
    const HRESULT described = addIn->DescribeAddIn(&info, vault.Get(), host.Registrar().Get());
    Print(L"DescribeAddIn " + Hex(described) + L": " + std::wstring(info.name ? info.name : L"") + L", " +
          (info.company ? info.company : L"") + L", " + (info.description ? info.description : L""));
    SysFreeString(info.name);
    SysFreeString(info.company);
    SysFreeString(info.description);
    for (const testhost::MenuCommandRegistration& menu : host.MenuCommands())
        Print(L"  menu command " + std::to_wstring(menu.menuId) + L" \"" + menu.menuText + L"\" flags " + Hex(menu.flags));
    for (const testhost::HookRegistration& hook : host.Hooks())
        Print(L"  hook " + std::to_wstring(hook.type));

    bool ok = SUCCEEDED(described);
    ok &= SendCommand(addIn.Get(), vault.Get(), host, BeforeCheckInCommand, 0, part,
                      L"Before the check-in of bracket.dvxprt (hook 5):");
    ok &= SendCommand(addIn.Get(), vault.Get(), host, AfterCheckInCommand, 0, part,
                      L"After the check-in of bracket.dvxprt (hook 6):");
    ok &= SendCommand(addIn.Get(), vault.Get(), host, BeforeCheckInCommand, 0, scratch,
                      L"Before the check-in of scratch.tmp (hook 5):");
    RegDeleteTreeW(HKEY_CURRENT_USER, DemoKey);
    ok &= SendCommand(addIn.Get(), vault.Get(), host, MenuCommand, 102, scratch,
                      L"Menu command Demo\\Stamp (102) on scratch.tmp:");
    RegDeleteTreeW(HKEY_CURRENT_USER, DemoKey);
    return ok ? 0 : 1;
}
