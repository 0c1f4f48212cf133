// Vell's command editors in a typical state: the commands of an action "Release" with run-time variables, over a
// vault with a few users and groups.
#include "Screens.h"
#include "admin/ActionLabelNames.h"
#include "commands/CmdGenerateFile.h"
#include "commands/CmdRegistry.h"
#include "commands/CmdSetCardVar.h"
#include "commands/CmdSendMsg.h"
#include "commands/CmdShell.h"
#include "commands/CmdWait.h"
#include "commands/ControlCommands.h"
#include "commands/FileCommands.h"
#include "commands/PromptCommands.h"
#include "commands/VaultFileCommands.h"
#include "model/Action.h"
#include "model/Variable.h"
#include "CRichEditCtrl.h"
#include "TestHost.h"

namespace {

struct EditorScreen {
    EditorScreen() : host(root.Path())
    {
        action.SetName(L"Release");
        for (const wchar_t* name : {L"DrawingNumber", L"Finish", L"Approved"}) {
            std::unique_ptr<Variable> variable(new Variable);
            variable->SetName(name);
            variable->SetType(Variable::RuntimeValue);
            action.variables.AddTail(std::move(variable));
        }
        const long ann = host.Model().AddUser(L"Ann");
        host.Model().AddUser(L"Bob");
        host.Model().AddGroup(L"Design", {ann});
        host.Model().AddGroup(L"Workshop", {});
    }
    // Edits the command as the action editor does; the camera cancels the editor.
    template <class Command>
    void Edit(Command& command)
    {
        command.SetVault(vault.Get());
        command.Edit(nullptr);
    }

    testhost::TempFolder root;
    testhost::TestHost host;
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
    Action action;
};

}  // namespace

void OpenVellEditBoxEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdEditBox command(&screen.action);
    command.prompt = L"Enter the drawing number for %NameOfSelectedFile%:";
    command.variableName = L"DrawingNumber";
    screen.Edit(command);
}

void OpenVellComboBoxEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdComboBox command(&screen.action);
    command.prompt = L"Choose the finish of %NameOfSelectedFile%:";
    command.variableName = L"Finish";
    for (const wchar_t* choice : {L"Anodised", L"Painted", L"Raw"})
        command.choices.AddTail(choice);
    screen.Edit(command);
}

void OpenVellOkMsgBoxEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdOkMsgBox command(&screen.action);
    command.message = L"The drawing %NameOfSelectedFile% is released.\r\nIts number is %DrawingNumber%.";
    screen.Edit(command);
}

void OpenVellYesNoBoxEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdYesNoBox command(&screen.action);
    command.prompt = L"Release %NameOfSelectedFile% now?";
    command.variableName = L"Approved";
    command.yesValue = L"yes";
    command.noValue = L"no";
    screen.Edit(command);
}

void OpenVellLabelEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdLabel command(&screen.action);
    command.SetContent(L"Again");
    screen.Edit(command);
}

void OpenVellJumpEditor(ScreenCamera&)
{
    EditorScreen screen;
    ActionLabelNames = {L"Again", L"Done"};
    CmdJump command(&screen.action);
    command.left = L"%Approved%";
    command.right = L"no";
    command.condition = CmdJump::Equal;
    command.label = L"Again";
    screen.Edit(command);
    ActionLabelNames.clear();
}

void OpenVellRegistryEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdRegistry command(&screen.action);
    command.keyPath = L"HKEY_CURRENT_USER\\Software\\Velmar\\LastDrawing";
    command.value = L"%DrawingNumber%";
    command.kind = 0;
    screen.Edit(command);
}

void OpenVellWaitEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdWait command(&screen.action);
    command.path = L"%RootFolderPath%\\Plots\\%NameOfSelectedFile%.pdf";
    command.condition = CmdWait::FileCreated;
    screen.Edit(command);
}

void OpenVellShellEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdShell command(&screen.action);
    command.mode = 1;
    command.parameters = L"/c copy \"%PathToSelectedFile%\" \\\\plotter\\incoming";
    command.waitUntilDone = 1;
    screen.Edit(command);
}

void OpenVellSendMessageEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdSendMsg command(&screen.action);
    command.groups.AddTail(L"Workshop");
    command.users.AddTail(L"Ann");
    command.subject = L"Released: %NameOfSelectedFile%";
    command.message = L"The drawing is released and waits in the workshop's folder.";
    screen.Edit(command);
}

void OpenVellCopyFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdCopyFile command(&screen.action);
    command.source = L"%PathToSelectedFile%";
    command.destination = L"C:\\Backup\\%DrawingNumber%.dwg";
    screen.Edit(command);
}

void OpenVellMoveFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdMoveFile command(&screen.action);
    command.oldName = L"%DirOfSelectedFile%\\draft.pdf";
    command.newName = L"%DrawingNumber%.pdf";
    screen.Edit(command);
}

void OpenVellDeleteFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdDeleteFile command(&screen.action);
    command.path = L"%CurrentFolderPath%\\temp.txt";
    command.deleteFromVault = true;
    screen.Edit(command);
}

void OpenVellCreateFolderEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdCreateFolder command(&screen.action);
    command.folderPath = L"%RootFolderPath%\\Projects\\%DrawingNumber%";
    screen.Edit(command);
}

void OpenVellMoveFolderEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdMoveFolder command(&screen.action);
    command.oldName = L"C:\\Work\\%DrawingNumber%";
    command.newName = L"C:\\Backup\\%DrawingNumber%";
    screen.Edit(command);
}

void OpenVellGetFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdGetFile command(&screen.action);
    command.path = L"%RootFolderPath%\\Templates\\title block.txt";
    command.alsoWhenOlder = true;
    screen.Edit(command);
}

void OpenVellLockFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdLockFile command(&screen.action);
    command.path = L"%PathToSelectedFile%";
    screen.Edit(command);
}

void OpenVellUnlockFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdUnlockFile command(&screen.action);
    command.path = L"%PathToSelectedFile%";
    command.comment = L"Released as %DrawingNumber%";
    command.overwriteLatest = true;
    screen.Edit(command);
}

void OpenVellGenerateFileEditor(ScreenCamera&)
{
    EditorScreen screen;
    CmdGenerateFile command(&screen.action);
    command.templatePath = L"%RootFolderPath%\\Templates\\release.txt";
    command.outputPath = L"%DirOfSelectedFile%\\release.txt";
    command.fileNameVariable = L"DrawingNumber";
    command.useCounter = 1;
    screen.Edit(command);
}

void OpenVellSetCardVariablesEditor(ScreenCamera&)
{
    EditorScreen screen;
    AfxInitRichEdit2();
    screen.host.Model().AddVariable(L"Description", 1, 0);
    screen.host.Model().AddVariable(L"Drawing number", 1, 0);
    screen.host.Model().AddVariable(L"Weight", 3, 0);
    CmdSetCardVar command(&screen.action);
    command.target = 1;
    command.filePath = L"%DirOfSelectedFile%\\%DrawingNumber%.dvxdrw";
    command.variableName = L"Drawing number";
    command.variableType = 1;
    command.value = L"%DrawingNumber% (%Finish%)";
    command.configurations.AddTail(L"Default");
    command.configurations.AddTail(L"Large");
    screen.Edit(command);
}
