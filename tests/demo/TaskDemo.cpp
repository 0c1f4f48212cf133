// The task add-in's part of the demo: a small vault with a few CAD files, a convert task and a print task, each
// with its menu command set up through the host's setup dialog (40, 41) and run through HandleCommand (43) of the
// registered DVTaskAddIn with the simulated CAD application, and what came out.
#include <windows.h>
#include <cstdio>
#include <sstream>
#include <string>
#include "Demo.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"
#include "SimCad.h"
#include "SimFile.h"
#include "TaskSetupFrame.h"
#include "TestHost.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

void Print(const std::wstring& text)
{
    int bytes = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr, nullptr);
    std::string line(bytes > 0 ? bytes : 0, '\0');
    if (bytes > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), &line[0], bytes, nullptr, nullptr);
    std::fputs((line + "\n").c_str(), stdout);
}

std::wstring Hex(long code)
{
    wchar_t text[16];
    swprintf(text, 16, L"0x%08lX", static_cast<unsigned long>(code));
    return text;
}

// The macro of a convert task: opens the file read-only and silent, saves it as STEP and as PDF in the vault
// folder "Out", closes it. (The simulated application runs macros in the VBScript subset of VBA.)
const wchar_t ConvertScript[] =
    L"Sub main()\n"
    L"  Set doc = Application.OpenDoc(\"<Filepath>\", 3)\n"
    L"  out = Replace(\"<Filepath>\", \"\\Parts\\\", \"\\Out\\\")\n"
    L"  out = Left(out, InStrRev(out, \".\") - 1)\n"
    L"  doc.SaveAs out & \".step\"\n"
    L"  doc.SaveAs out & \".pdf\"\n"
    L"  Application.CloseDoc \"<Filepath>\"\n"
    L"End Sub\n";

// The macro of a print task: opens the file and prints it on the default printer.
const wchar_t PrintScript[] =
    L"Sub main()\n"
    L"  Set doc = Application.OpenDoc(\"<Filepath>\", 3)\n"
    L"  doc.PrintOut \"\", 1\n"
    L"  Application.CloseDoc \"<Filepath>\"\n"
    L"End Sub\n";

const wchar_t* StateName(long state)
{
    switch (state) {
    case TaskState_Finished:
        return L"finished";
    case TaskState_Failed:
        return L"failed";
    case TaskState_Suspended:
        return L"suspended";
    case TaskState_Running:
        return L"running";
    default:
        return L"other";
    }
}

class TaskDemo {
public:
    TaskDemo() : host(root.Path())
    {
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Out");
        host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Logs");
        host.Model().AddVariable(L"Description", 1, 0);
        host.Model().AddVariable(L"Source", 1, 0);
        files = {host.Model().AddFile(parts, L"bracket.dvxprt", "configuration Default\n"),
                 host.Model().AddFile(parts, L"plate.dvxprt", "configuration Thick\n"),
                 host.Model().AddFile(parts, L"frame.dvxasm", "configuration Default\n")};
    }

    int Run()
    {
        HRESULT hr = testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn);
        if (FAILED(hr)) {
            Print(L"DVTaskAddIn could not be created: " + Hex(hr) + L" (is it registered?)");
            return 1;
        }
        testhost::AddInDescription description = addIn->Describe();
        Print(L"== " + description.name + L" (" + description.company + L")");
        Print(L"Vault root: " + host.Model().RootPath());
        for (long id : files)
            Print(L"  source " + host.Model().FilePath(id));

        TaskRecord& convertTask = NewTask(L"Convert to STEP and PDF", 1, ConvertScript);
        int failures = SetUpMenuCommand(convertTask, L"Convert to STEP and PDF", L"Saves the selected files as STEP and PDF");
        TaskRecord& convert = host.AddTaskInstance(convertTask);
        convert.values[L"FileFormat"] = HostVariant::Text(L"STEP (*.step)");
        convert.values[L"RefToSource"] = HostVariant::Bool(true);
        convert.values[L"FileCardData"] = HostVariant::Text(L"Description;8;Converted by the DRAVEX task\nSource;1;");
        failures += RunTask(convert);
        ShowOutputs();

        TaskRecord& printTask = NewTask(L"Print", 2, PrintScript);
        failures += SetUpMenuCommand(printTask, L"Print on the plotter", L"Prints the selected files");
        failures += RunTask(host.AddTaskInstance(printTask));
        return failures ? 1 : 0;
    }

private:
    TaskRecord& NewTask(const wchar_t* name, long kind, const wchar_t* script)
    {
        TaskRecord& task = host.AddTask(name);
        task.values[L"__type"] = HostVariant::Int(kind);
        task.values[L"__script"] = HostVariant::Text(script);
        task.values[L"ErrorLogPath"] = HostVariant::Text(L"\\Logs\\");
        return task;
    }

    // Sets the task's explorer menu command up as an administrator does in the host's setup dialog: the pages
    // (40), the box ticked, a caption and a status text typed, OK (41); prints the menu command the host got.
    int SetUpMenuCommand(TaskRecord& task, const wchar_t* caption, const wchar_t* status)
    {
        Print(L"");
        Print(L"== Setup of task \"" + task.name + L"\": HandleCommand (40) with the host's setup dialog");
        testhost::TaskSetupFrame frame(host, *addIn, task);
        const testhost::CommandOutcome opened = frame.Open();
        if (FAILED(opened.result) || frame.Pages().empty()) {
            Print(L"The setup pages were not made: " + Hex(opened.result));
            return 1;
        }
        std::wstring captions;
        for (const testhost::TaskPage& page : frame.Pages())
            captions += L" \"" + page.caption + L"\"";
        Print(L"Pages:" + captions);
        HWND page = frame.PageWindow(0);
        if (SendDlgItemMessageW(page, IDC_MENUCMD_DISPLAY, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendDlgItemMessageW(page, IDC_MENUCMD_DISPLAY, BM_CLICK, 0, 0);
        SetDlgItemTextW(page, IDC_MENUCMD_CAPTION, caption);
        SetDlgItemTextW(page, IDC_MENUCMD_STATUS, status);
        const testhost::CommandOutcome closed = frame.Close(L"OK");
        Print(L"OK: HandleCommand (41) returned " + Hex(closed.result) + L", cancel " + std::to_wstring(closed.cancel));
        for (const testhost::TaskMenuCommand& command : task.menuCommands)
            Print(L"Menu command the host received: id " + std::to_wstring(command.commandId) + L", \"" +
                  command.caption + L"\", flags " + std::to_wstring(command.flags) + L", status text \"" +
                  command.statusText + L"\"");
        if (task.menuCommands.empty())
            Print(L"The host received no menu command.");
        return FAILED(closed.result) || task.menuCommands.empty() ? 1 : 0;
    }

    // Runs the instance on the three files and prints the CAD application's calls, the state and the log.
    int RunTask(TaskRecord& instance)
    {
        Print(L"");
        Print(L"== Task \"" + instance.name + L"\": HandleCommand (43) on " + std::to_wstring(files.size()) + L" files");
        std::wstring simDir = SimDir();
        testhost::HostCommand command;
        command.type = RunCommand;
        command.taskObject = host.TaskInstanceObject(instance);
        for (long id : files) {
            testhost::CommandItem item;
            item.objectId = id;
            item.folderId = parts;
            item.path = host.Model().FilePath(id);
            item.extraValue = 1;
            command.items.push_back(item);
        }
        testhost::CommandOutcome outcome = addIn->Run(command);
        Print(L"HandleCommand returned " + Hex(outcome.result) + L", cancel " + std::to_wstring(outcome.cancel));

        Print(L"The CAD application did:");
        std::wstring calls;
        if (ReadTextFile(simDir + L"\\" SIMCAD_LOG_FILE, CP_UTF8, calls)) {
            std::wistringstream in(calls);
            for (std::wstring line; std::getline(in, line);) {
                if (!line.empty() && line.back() == L'\r')
                    line.pop_back();
                if (line.rfind(L"start ", 0) == 0 || line.rfind(L"saved ", 0) == 0 ||
                    line.rfind(L"call OpenDoc", 0) == 0 || line.rfind(L"call PrintOut", 0) == 0 ||
                    line.rfind(L"call RunMacroFileReportingError", 0) == 0 || line.rfind(L"call QuitApplication", 0) == 0 ||
                    line.rfind(L"exit", 0) == 0)
                    Print(L"  " + line);
            }
        }
        int failed = 0;
        for (const testhost::TaskStateReport& report : instance.stateReports) {
            Print(L"Final state: " + std::to_wstring(report.state) + L" (" + StateName(report.state) + L"), code " +
                  Hex(report.code) + L", message \"" + (report.hasMessage ? report.message : L"") + L"\", " +
                  std::to_wstring(report.results.size()) + L" result files");
            failed = report.state != TaskState_Finished;
        }
        if (instance.stateReports.empty()) {
            Print(L"No final state was reported.");
            failed = 1;
        }
        std::wstring log;
        std::wstring logPath = host.Model().RootPath() + L"\\Logs\\" + instance.instanceId + L".log";
        if (ReadTextFile(logPath, CP_ACP, log) && !log.empty())
            Print(L"Task log " + logPath + L":\n" + log);
        else
            Print(L"Task log: empty (no failures were logged)");
        return failed;
    }

    void ShowOutputs()
    {
        long out = host.Model().FolderIdFromPath(host.Model().RootPath() + L"\\Out");
        Print(L"Outputs in the vault folder \\Out:");
        for (long id : host.Model().FileIds(out)) {
            const testhost::FileRecord& file = host.Model().File(id);
            std::wstring line = L"  " + file.name + L": version " + std::to_wstring(file.versions.size()) +
                                (file.checkedOutUserId ? L", checked out" : L", checked in") + L" (\"" +
                                (file.versions.empty() ? L"" : file.versions.back().comment) + L"\")";
            Print(line);
            for (const testhost::CardValueRecord& value : file.cardValues)
                Print(L"    card " + value.variable + L" = " + value.value.Describe());
            for (const testhost::ReferenceRecord& reference : host.Model().references)
                if (reference.fileId == id)
                    Print(L"    references " + host.Model().FilePath(reference.sourceFileId));
        }
    }

    // A fresh folder for the simulated application's call log of one task.
    std::wstring SimDir()
    {
        std::wstring dir = root.Path() + L"\\cad-" + std::to_wstring(++simRuns);
        CreateDirectoryW(dir.c_str(), nullptr);
        SetEnvironmentVariableW(SIMCAD_DIR_VARIABLE, dir.c_str());
        return dir;
    }

    testhost::TempFolder root;
    testhost::TestHost host;
    long parts = 0;
    std::vector<long> files;
    std::unique_ptr<testhost::HostedAddIn> addIn;
    int simRuns = 0;
};

}  // namespace

int RunTaskDemo()
{
    if (FAILED(RegisterQorHostTypeLib())) {
        Print(L"The host's type library QorHost.tlb is missing beside the program.");
        return 1;
    }
    TaskDemo demo;
    return demo.Run();
}
