// The task add-in's part of the demo: a small vault with a few CAD files, a convert task and a print task, each
// with its menu command set up through the host's setup dialog (40, 41) and run through HandleCommand (43) of the
// registered DVTaskAddIn with the simulated CAD application, the convert task set up on its four pages (its format
// and references, a card rule, its output path) and launched on no file through the add-in's file selection, its
// browse answered by the host, with its run-time page saved through the host's launch dialog (44, 45), and a
// script task whose macro is typed into its script page, launched on two files and run; what came out, and the
// convert instance's details page (42) as the host's view of the instance shows it.
#include <windows.h>
#include <commctrl.h>
#include <cstdio>
#include <sstream>
#include <string>
#include "Demo.h"
#include "ComboChoice.h"
#include "HostedAddIn.h"
#include "ListViewCells.h"
#include "QorHostTypeLib.h"
#include "SimCad.h"
#include "SimFile.h"
#include "TaskDetailsFrame.h"
#include "TaskLaunchFrame.h"
#include "TaskSetupFrame.h"
#include "DialogDriver.h"
#include "XRefTreeList.h"
#include "TestHost.h"
#include "formats/FormatIds.h"
#include "print/PrintIds.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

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

// The macro typed into the script page of a script task: opens each file read-only and closes it again.
const wchar_t TypedScript[] =
    L"' Opens each file of the task read-only and closes it again\r\n"
    L"Sub main()\r\n"
    L"    Set doc = Application.OpenDoc(\"<Filepath>\", 3)\r\n"
    L"    Application.CloseDoc \"<Filepath>\"\r\n"
    L"End Sub\r\n";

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
        // The assembly references both parts, as the print dialog lists them.
        for (long part : {files[0], files[1]})
            host.Model().references.push_back(testhost::ReferenceRecord{files[2], part, parts, 1});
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
        int failures = SetUpConvertTask(convertTask);
        TaskRecord& convert = host.AddTaskInstance(convertTask);
        std::vector<long> chosen;
        failures += LaunchThroughSelection(convert, chosen);
        PrintValues(convert, {L"FileFormat", L"SourceRefs", L"OutputPath", L"UsedVariables"});
        failures += RunTask(convert, chosen);
        ShowOutputs();
        failures += ShowDetails(convert);

        TaskRecord& printTask = NewTask(L"Print", 2, PrintScript);
        failures += SetUpMenuCommand(printTask, L"Print on the plotter", L"Prints the selected files", SetUpPrintPages);
        ShowPrintValues(printTask);
        TaskRecord& print = host.AddTaskInstance(printTask);
        std::vector<long> printed;
        failures += LaunchPrintTask(print, printed);
        failures += RunTask(print, printed);

        // A script task as the administrator makes it: a new task of the add-in, its macro typed into the page.
        TaskRecord& scriptTask = host.AddTask(L"Open and close");
        scriptTask.values[L"ErrorLogPath"] = HostVariant::Text(L"\\Logs\\");
        failures += SetUpScriptTask(scriptTask);
        TaskRecord& script = host.AddTaskInstance(scriptTask);
        const std::vector<long> launched = {files[0], files[2]};
        failures += LaunchTask(script, launched);
        failures += RunTask(script, launched);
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

    // The print pages as an administrator fills them: a printer by paper size (the A0 plotter for A0 and A1),
    // A3 portrait that the user may not change, margins of 10 mm all round, a header, no reference ticked.
    static void SetUpPrintPages(testhost::TaskSetupFrame& frame)
    {
        frame.ShowPage(1);
        HWND printer = frame.PageWindow(1);
        SendDlgItemMessageW(printer, IDC_PRINTER_BY_SIZE, BM_CLICK, 0, 0);
        HWND list = GetDlgItem(printer, IDC_PRINTER_PAPER_SIZES);
        for (int row : {5, 6}) {
            SendMessageW(list, LVM_ENSUREVISIBLE, static_cast<WPARAM>(row), FALSE);
            RECT cell = {LVIR_BOUNDS, 1, 0, 0};
            SendMessageW(list, LVM_GETSUBITEMRECT, static_cast<WPARAM>(row), reinterpret_cast<LPARAM>(&cell));
            SendMessageW(list, WM_LBUTTONDOWN, MK_LBUTTON,
                         MAKELPARAM((cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2));
            HWND editor = GetDlgItem(list, IDC_FOCUS_EDIT);
            if (!editor)
                continue;
            for (const wchar_t* c = L"Plotter A0"; *c; ++c)
                SendMessageW(editor, WM_CHAR, *c, 1);
            SendMessageW(editor, WM_CHAR, L'\r', 1);
        }
        HWND paper = frame.PageWindow(2);
        const LRESULT a3 = SendDlgItemMessageW(paper, IDC_PAPER_DEFAULT_SIZE, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                               reinterpret_cast<LPARAM>(L"A3"));
        SendDlgItemMessageW(paper, IDC_PAPER_DEFAULT_SIZE, CB_SETCURSEL, static_cast<WPARAM>(a3), 0);
        SendDlgItemMessageW(paper, IDC_PAPER_PORTRAIT, BM_CLICK, 0, 0);
        SendDlgItemMessageW(paper, IDC_PAPER_ALLOW_SIZE, BM_CLICK, 0, 0);
        HWND margins = frame.PageWindow(3);
        SendDlgItemMessageW(margins, IDC_MARGINS_ALWAYS, BM_CLICK, 0, 0);
        for (int id : {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT})
            SetDlgItemTextW(margins, id, L"10");
        SendDlgItemMessageW(margins, IDC_HEADER_ALWAYS, BM_CLICK, 0, 0);
        SetDlgItemTextW(margins, IDC_HEADER_LEFT, L"DRAVEX print");
        SendDlgItemMessageW(frame.PageWindow(4), IDC_FILES_REFS_NONE, BM_CLICK, 0, 0);
    }

    // Prints the print values the setup wrote.
    static void ShowPrintValues(const TaskRecord& task)
    {
        Print(L"Print values the setup wrote:");
        for (const auto& value : task.values)
            if (value.first.rfind(L"__printer_", 0) == 0 || value.first == L"ErrorLogPath")
                Print(L"  " + value.first + L" = " + value.second.Describe());
    }

    // Sets the task's explorer menu command up as an administrator does in the host's setup dialog: the pages
    // (40), the box ticked, a caption and a status text typed, the kind's own pages filled, OK (41); prints the
    // menu command the host got.
    int SetUpMenuCommand(TaskRecord& task, const wchar_t* caption, const wchar_t* status,
                         void (*fillPages)(testhost::TaskSetupFrame&) = nullptr)
    {
        testhost::TaskSetupFrame frame(host, *addIn, task);
        if (!OpenSetup(frame, task, 1))
            return 1;
        TypeMenuCommand(frame.PageWindow(0), caption, status);
        if (fillPages)
            fillPages(frame);
        return CloseSetup(frame, task);
    }

    // Sets a convert task up in the host's setup dialog on its four pages: the menu command; on the conversion
    // settings page PDF's options changed, then STEP and the referenced version of the referenced files; on the
    // data card page a rule giving "Description" a free text; on the output file details page an output path
    // under "Out" and a reference to the source; OK. Prints what the task then holds.
    int SetUpConvertTask(TaskRecord& task)
    {
        testhost::TaskSetupFrame frame(host, *addIn, task);
        if (!OpenSetup(frame, task, 4))
            return 1;
        TypeMenuCommand(frame.PageWindow(0), L"Convert to STEP and PDF", L"Saves the selected files as STEP and PDF");
        HWND page = frame.PageWindow(1);
        frame.ShowPage(1);
        ChangePdfOptions(page);
        ChooseComboData(page, IDC_CONV_FORMAT, 18);
        SendDlgItemMessageW(page, IDC_CONV_REFS_AS_BUILT, BM_CLICK, 0, 0);
        Print(L"Conversion Settings: STEP chosen, the referenced version of the referenced files");

        HWND card = frame.PageWindow(2);
        frame.ShowPage(2);
        SendDlgItemMessageW(card, IDC_FILECARD_ADD, BM_CLICK, 0, 0);
        SetDlgItemTextW(card, IDC_FILECARD_TEXT, L"Converted by the DRAVEX task");
        Print(L"File Card: a rule added, its free text typed");

        HWND output = frame.PageWindow(3);
        frame.ShowPage(3);
        HWND path = GetDlgItem(output, IDC_OUTPUT_PRIMARY_PATH);
        SendMessageW(path, EM_SETSEL, 0, -1);
        SendMessageW(path, EM_REPLACESEL, TRUE,
                     reinterpret_cast<LPARAM>((host.Model().RootPath() + L"\\Out\\<Filename>").c_str()));
        SendDlgItemMessageW(output, IDC_OUTPUT_REF_TO_SOURCE, BM_CLICK, 0, 0);
        Print(L"Output File Details: the path typed with the vault root, shown as \"" +
              ControlText(output, IDC_OUTPUT_PRIMARY_PATH) + L"\", " + ControlText(output, IDC_OUTPUT_PRIMARY_EXAMPLE) +
              L"; a reference to the source");

        const int failed = CloseSetup(frame, task);
        Print(L"The task's values:");
        PrintValues(task, {L"FileFormat", L"SourceRefs", L"OutputConfs", L"FileConfs", L"OutputSheets", L"FileSheets"});
        PrintOptionKeys(task);
        Print(L"Its card rules and output paths:");
        PrintValues(task, {L"FileCardData", L"OutputPath", L"OutputPath2", L"UsedVariables", L"RefToSource",
                           L"ReplaceOutput", L"PromptOutput", L"ErrorLogPath"});
        return failed || !task.Value(L"FileFormat") || !task.Value(L"PdfInColor") || !task.Value(L"FileCardData") ||
                       !task.Value(L"OutputPath")
                   ? 1
                   : 0;
    }

    // On the conversion settings page: "Adobe PDF" chosen and its options opened with "Conversion Options...",
    // exported in black and white at high quality, OK.
    static void ChangePdfOptions(HWND page)
    {
        ChooseComboData(page, IDC_CONV_FORMAT, 5);
        DialogDriver driver;
        driver.Then([](HWND dialog) {
            HWND options = FindWindowExW(dialog, nullptr, L"#32770", nullptr);
            SendDlgItemMessageW(options, IDC_PDF_IN_COLOR, BM_CLICK, 0, 0);
            SendDlgItemMessageW(options, IDC_PDF_HIGH_QUALITY, BM_CLICK, 0, 0);
            wchar_t title[128] = {};
            GetWindowTextW(dialog, title, 128);
            Print(std::wstring(L"\"") + title + L"\": \"Export PDF in color\" unticked, \"High quality\" ticked, OK");
            DialogDriver::Press(dialog, IDOK);
        });
        SendDlgItemMessageW(page, IDC_CONV_OPTIONS, BM_CLICK, 0, 0);
    }

    // The option keys of the eleven formats that the save stored, a line for each format's keys.
    static void PrintOptionKeys(const TaskRecord& task)
    {
        Print(L"The option keys stored:");
        for (const wchar_t* prefix : {L"Acis", L"Iges", L"Parasolid", L"Pdf", L"Step", L"Stl", L"Tif", L"Vrml", L"Vtrl"}) {
            std::wstring line;
            for (const auto& value : task.values)
                if (value.first.rfind(prefix, 0) == 0)
                    line += L" " + value.first + L"=" + value.second.Describe();
            Print(std::wstring(L"  ") + prefix + L":" + line);
        }
    }

    static void PrintValues(const TaskRecord& task, std::initializer_list<const wchar_t*> names)
    {
        for (const wchar_t* name : names) {
            const HostVariant* value = task.Value(name);
            Print(std::wstring(L"  ") + name + L" = " + (value ? value->Describe() : L"(none)"));
        }
    }

    // Opens the host's setup dialog (40) and prints its pages; false when it has fewer than `pages`.
    static bool OpenSetup(testhost::TaskSetupFrame& frame, const TaskRecord& task, size_t pages)
    {
        Print(L"");
        Print(L"== Setup of task \"" + task.name + L"\": HandleCommand (40) with the host's setup dialog");
        const testhost::CommandOutcome opened = frame.Open();
        if (FAILED(opened.result) || frame.Pages().size() < pages) {
            Print(L"The setup pages were not made: " + Hex(opened.result));
            return false;
        }
        std::wstring captions;
        for (const testhost::TaskPage& page : frame.Pages())
            captions += L" \"" + page.caption + L"\"";
        Print(L"Pages:" + captions);
        return true;
    }

    // The menu command page: the box ticked, the caption and the status text typed.
    static void TypeMenuCommand(HWND page, const wchar_t* caption, const wchar_t* status)
    {
        if (SendDlgItemMessageW(page, IDC_MENUCMD_DISPLAY, BM_GETCHECK, 0, 0) != BST_CHECKED)
            SendDlgItemMessageW(page, IDC_MENUCMD_DISPLAY, BM_CLICK, 0, 0);
        SetDlgItemTextW(page, IDC_MENUCMD_CAPTION, caption);
        SetDlgItemTextW(page, IDC_MENUCMD_STATUS, status);
    }

    // OK in the setup dialog (41); prints the menu command the host got.
    int CloseSetup(testhost::TaskSetupFrame& frame, const TaskRecord& task)
    {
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

    // Sets a script task up in the host's setup dialog: the menu command, the macro typed into the script page
    // over the template it shows, the kind left as the page shows it; OK. Prints what the task then holds.
    int SetUpScriptTask(TaskRecord& task)
    {
        testhost::TaskSetupFrame frame(host, *addIn, task);
        if (!OpenSetup(frame, task, 2))
            return 1;
        TypeMenuCommand(frame.PageWindow(0), L"Open and close", L"Opens each selected file and closes it");
        HWND script = frame.PageWindow(1);
        frame.ShowPage(1);
        Print(L"The script page shows the template:\n" + ControlText(script, IDC_SCRIPT_TEXT));
        Print(L"and the kind \"" + ControlText(script, IDC_SCRIPT_KIND) + L"\", the version \"" +
              ControlText(script, IDC_SCRIPT_VERSION) + L"\"");
        HWND edit = GetDlgItem(script, IDC_SCRIPT_TEXT);
        SendMessageW(edit, EM_SETSEL, 0, -1);
        SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(TypedScript));
        const int failed = CloseSetup(frame, task);
        Print(L"The task's values:");
        PrintValues(task, {L"__type", L"__dv_version", L"__script"});
        return failed || !task.Value(L"__script") ? 1 : 0;
    }

    static std::wstring ControlText(HWND dialog, int id)
    {
        wchar_t text[4096] = {};
        GetDlgItemTextW(dialog, id, text, 4096);
        return text;
    }

    // Starts the instance on the files through the host's launch dialog (44), closes it with OK (45) and prints
    // the selection the instance records.
    int LaunchTask(TaskRecord& instance, const std::vector<long>& fileIds)
    {
        Print(L"");
        Print(L"== Launch of task \"" + instance.name + L"\" on " + std::to_wstring(fileIds.size()) +
              L" files: HandleCommand (44) with the host's launch dialog");
        testhost::TaskLaunchFrame frame(host, *addIn, instance);
        const testhost::CommandOutcome launched = frame.Launch(Items(fileIds));
        Print(L"HandleCommand (44) returned " + Hex(launched.result) + L", cancel " + std::to_wstring(launched.cancel) +
              (frame.PageWindow() ? L", page \"" + frame.PageCaption() + L"\"" : std::wstring(L", no page")));
        const testhost::CommandOutcome closed = frame.Close(L"OK");
        Print(L"OK: HandleCommand (45) returned " + Hex(closed.result));
        const HostVariant* selection = instance.Value(L"__selection_list");
        Print(L"The instance's \"__selection_list\": " + (selection ? selection->Describe() : L"(none)"));
        return FAILED(launched.result) || FAILED(closed.result) || !selection ? 1 : 0;
    }

    // Launches the convert task on no file through the host's launch dialog (44): the add-in asks for the files
    // in its selection dialog, where the user adds the three files, browsed through the host, and OK; the
    // run-time conversion page it hands over is closed with OK (45). Prints the files chosen.
    int LaunchThroughSelection(TaskRecord& instance, std::vector<long>& chosen)
    {
        Print(L"");
        Print(L"== Launch of task \"" + instance.name + L"\" on no file: HandleCommand (44), the file selection");
        std::vector<std::wstring> paths;
        for (long id : files)
            paths.push_back(host.Model().FilePath(id));
        host.AnswerBrowseForFiles(paths);
        DialogDriver driver;
        driver.Then([](HWND dialog) {
            DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);
            wchar_t title[128] = {};
            GetWindowTextW(dialog, title, 128);
            Print(L"The selection dialog \"" + std::wstring(title) + L"\" lists " +
                  std::to_wstring(ListView_GetItemCount(GetDlgItem(dialog, IDC_SELECTION_LIST))) + L" files");
            DialogDriver::Press(dialog, IDOK);
        });
        testhost::TaskLaunchFrame frame(host, *addIn, instance);
        const testhost::CommandOutcome launched = frame.Launch({});
        Print(L"HandleCommand (44) returned " + Hex(launched.result) + L", cancel " + std::to_wstring(launched.cancel) +
              (frame.PageWindow() ? L", page \"" + frame.PageCaption() + L"\"" : std::wstring(L", no page")));
        const testhost::CommandOutcome closed = frame.Close(L"OK");
        Print(L"OK: HandleCommand (45) returned " + Hex(closed.result));
        Print(L"Chosen files:");
        for (const testhost::CommandItem& item : launched.items) {
            Print(L"  " + item.path + L" (version " + std::to_wstring(item.extraValue) + L")");
            chosen.push_back(item.objectId);
        }
        const HostVariant* selection = instance.Value(L"__selection_list");
        return FAILED(launched.result) || launched.cancel != 0 || FAILED(closed.result) || !selection ||
                       chosen.size() != files.size()
                   ? 1
                   : 0;
    }

    // Launches the print task on the assembly through its print dialog as a user does: the part it references
    // ticked, two copies, Print; prints the instance's print values and the files the dialog selected.
    int LaunchPrintTask(TaskRecord& instance, std::vector<long>& printed)
    {
        Print(L"");
        Print(L"== Launch of task \"" + instance.name + L"\" on frame.dvxasm: HandleCommand (44), the print dialog");
        DialogDriver driver;
        driver.Then([](HWND dialog) {
            HWND tabs = GetDlgItem(dialog, IDC_PRINTUI_TABS);
            ComPtr<IXRefTreeListProbe> tree;
            SendMessageW(GetWindow(tabs, GW_CHILD), XREFTREELIST_GETPROBE, 0,
                         reinterpret_cast<LPARAM>(tree.GetAddressOf()));
            if (tree) {
                BSTR assembly = SysAllocString(L"frame.dvxasm");
                BSTR part = SysAllocString(L"frame.dvxasm\\plate.dvxprt");
                tree->Expand(assembly);
                tree->ClickTick(part);
                SysFreeString(assembly);
                SysFreeString(part);
            }
            SetDlgItemTextW(dialog, IDC_PRINTUI_COPIES, L"2");
            Print(L"The dialog shows \"" + DialogDriver::Text(dialog, IDC_PRINTUI_TOTAL) + L"\" on \"" +
                  DialogDriver::Text(dialog, IDC_PRINTUI_PAPER_SIZE) + L"\" for the printer \"" +
                  DialogDriver::Text(dialog, IDC_PRINTUI_PRINTER) + L"\"");
            DialogDriver::Press(dialog, IDOK);
        });
        testhost::TaskLaunchFrame frame(host, *addIn, instance);
        const testhost::CommandOutcome launched = frame.Launch(Items({files[2]}));
        Print(L"HandleCommand (44) returned " + Hex(launched.result) + L", cancel " + std::to_wstring(launched.cancel));
        frame.Close(L"OK");
        Print(L"Print values of the instance:");
        for (const auto& value : instance.values)
            if (value.first.rfind(L"__printer_", 0) == 0)
                Print(L"  " + value.first + L" = " + value.second.Describe());
        Print(L"Selected files:");
        for (const testhost::CommandItem& item : launched.items) {
            Print(L"  " + item.path + L" (version " + std::to_wstring(item.extraValue) + L")");
            printed.push_back(item.objectId);
        }
        return FAILED(launched.result) || launched.cancel != 0 || printed.size() != 2 ? 1 : 0;
    }

    std::vector<testhost::CommandItem> Items(const std::vector<long>& fileIds)
    {
        std::vector<testhost::CommandItem> items;
        for (long id : fileIds) {
            testhost::CommandItem item;
            item.objectId = id;
            item.folderId = parts;
            item.path = host.Model().FilePath(id);
            item.extraValue = 1;
            items.push_back(item);
        }
        return items;
    }

    // Runs the instance on the three files, or those given, and prints the CAD application's calls, the state and
    // the log.
    int RunTask(TaskRecord& instance) { return RunTask(instance, files); }
    int RunTask(TaskRecord& instance, const std::vector<long>& fileIds)
    {
        Print(L"");
        Print(L"== Task \"" + instance.name + L"\": HandleCommand (43) on " + std::to_wstring(fileIds.size()) + L" files");
        std::wstring simDir = SimDir();
        testhost::HostCommand command;
        command.type = RunCommand;
        command.taskObject = host.TaskInstanceObject(instance);
        command.items = Items(fileIds);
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
                    line.rfind(L"call OpenDoc", 0) == 0 || line.rfind(L"call CloseDoc", 0) == 0 ||
                    line.rfind(L"call PrintOut", 0) == 0 ||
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

    // Opens the instance's details page as the host's view of the instance does (42) and prints its rows as the
    // list shows them.
    int ShowDetails(TaskRecord& instance)
    {
        Print(L"");
        Print(L"== Details of \"" + instance.name + L"\": HandleCommand (42) with the host's view of the instance");
        testhost::TaskDetailsFrame details(host, *addIn, instance);
        const testhost::CommandOutcome outcome = details.Open();
        if (FAILED(outcome.result)) {
            Print(L"The details page was not made: " + Hex(outcome.result));
            return 1;
        }
        const HWND list = GetDlgItem(details.Page(), IDC_DETAILS_LIST);
        const std::vector<std::wstring> rows = testhost::ListViewRows(list);
        Print(L"Page \"" + outcome.text + L"\" with " + std::to_wstring(rows.size()) + L" rows:");
        std::wstring headers;
        for (const std::wstring& header : testhost::ListViewHeaders(list))
            headers += (headers.empty() ? L"" : L" | ") + header;
        Print(L"  " + headers);
        for (const std::wstring& row : rows)
            Print(L"  " + row);
        return rows.empty() ? 1 : 0;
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
