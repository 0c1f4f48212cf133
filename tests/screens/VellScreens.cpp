// Vell's run-time dialogs in a typical state: the prompt, wait and set-card-variables commands run inside an
// action against the test vault host, on a checked-in part of a small vault.
#include "Screens.h"
#include "commands/CmdSetCardVar.h"
#include "commands/PromptCommands.h"
#include "commands/CmdWait.h"
#include "RunFixture.h"

namespace {

// An action "Release" run on the file Project\bracket.dvxprt.
struct ScreenRun : RunFixture {
    ScreenRun()
    {
        action.SetName(L"Release");
        folderId = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Project");
        fileId = host.Model().AddFile(folderId, L"bracket.dvxprt", "part");
        SetCurrentFile(fileId, L"bracket.dvxprt", folderId);
    }
    long folderId = 0;
    long fileId = 0;
};

}  // namespace

void OpenVellEditBox(ScreenCamera&)
{
    ScreenRun run;
    CmdEditBox& ask = run.AddCommand<CmdEditBox>();
    ask.prompt = L"Enter the drawing number for %NameOfSelectedFile%:";
    ask.variableName = L"DrawingNumber";
    run.Run();
}

void OpenVellComboBox(ScreenCamera&)
{
    ScreenRun run;
    CmdComboBox& choose = run.AddCommand<CmdComboBox>();
    choose.prompt = L"Choose the finish of %NameOfSelectedFile%:";
    choose.variableName = L"Finish";
    for (const wchar_t* choice : {L"Anodised", L"Painted", L"Raw"})
        choose.choices.AddTail(choice);
    run.Run();
}

// Waits for a drawing that nobody makes, until the camera's Cancel ends the wait.
void OpenVellWait(ScreenCamera&)
{
    ScreenRun run;
    CmdWait& wait = run.AddCommand<CmdWait>();
    wait.condition = CmdWait::FileCreated;
    wait.path = (run.root.Path() + L"\\Project\\bracket.pdf").c_str();
    run.Run();
}

// One update of the current file and of a folder that does not exist: two problems go to the error list.
void OpenVellDisplayErrors(ScreenCamera&)
{
    ScreenRun run;
    run.host.Model().AddVariable(L"Description", 1, 0);
    run.selected.AddTail(999);
    CmdSetCardVar& set = run.AddCommand<CmdSetCardVar>();
    set.variableName = L"Description";
    set.variableType = 1;
    set.value = L"Bracket, anodised";
    run.Run();
}
