// DVTaskAddIn's setup pages in a typical state: the registered add-in's pages in the test host's setup frame, its
// run-time conversion page in the host's launch dialog, and the modal script dialog of convert and print tasks,
// the file selection at launch and the data card page from the add-in's code linked in with its templates.
#include "Screens.h"
#include <commctrl.h>
#include <map>
#include <memory>
#include "HostedAddIn.h"
#include "ComboChoice.h"
#include "CommandItems.h"
#include "TaskLaunchFrame.h"
#include "PageFrame.h"
#include "TaskSetupFrame.h"
#include "TestHost.h"
#include "setup/CFileCardPageDlg.h"
#include "XRefTreeList.h"
#include "print/PrintIds.h"
#include "setup/CScriptPageDlg.h"
#include "setup/CSelectionDlg.h"
#include "setup/SetupPageIds.h"

namespace {

// The file selection with the adds a user makes at once: a file and a folder, browsed through the test host.
class FilledSelectionDlg : public CSelectionDlg {
public:
    using CSelectionDlg::CSelectionDlg;

protected:
    BOOL OnInitDialog() override
    {
        const BOOL result = CSelectionDlg::OnInitDialog();
        ::PostMessageW(m_hWnd, WM_COMMAND, IDC_SELECTION_ADD_FILES, 0);
        ::PostMessageW(m_hWnd, WM_COMMAND, IDC_SELECTION_ADD_FOLDER, 0);
        return result;
    }
};

// The child page of the conversion settings page whose first group box has the caption.
HWND ChildPage(HWND page, const wchar_t* caption)
{
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        wchar_t text[64] = {};
        if (GetDlgItemTextW(child, IDC_CHOICE_OUTPUT_GROUP, text, 64) && std::wstring(text) == caption)
            return child;
    }
    return nullptr;
}


using testhost::HostVariant;

// A print task set up for a plotter by paper size, A3 portrait, with its own margins and a header.
void FillPrintTask(testhost::TaskRecord& task)
{
    task.values[L"__printer_prseltype"] = HostVariant::Int(2);
    task.values[L"__printer_prname"] = HostVariant::Text(L"Office Laser");
    task.values[L"__printer_prnamelist"] = HostVariant::Text(L"Office Laser\r\nPlotter A0");
    task.values[L"__printer_papsize_A0"] = HostVariant::Text(L"Plotter A0");
    task.values[L"__printer_papsize_A1"] = HostVariant::Text(L"Plotter A0");
    task.values[L"__printer_papsize_A3"] = HostVariant::Text(L"Office Laser");
    task.values[L"__printer_papsize_A4"] = HostVariant::Text(L"Office Laser");
    task.values[L"__printer_defpapsize"] = HostVariant::Int(9);
    task.values[L"__printer_deforientation"] = HostVariant::Int(0);
    task.values[L"__printer_margintype"] = HostVariant::Int(2);
    task.values[L"__printer_margintop"] = HostVariant::Real4(12.5f);
    task.values[L"__printer_marginbottom"] = HostVariant::Real4(12.5f);
    task.values[L"__printer_marginleft"] = HostVariant::Real4(20);
    task.values[L"__printer_marginright"] = HostVariant::Real4(10);
    task.values[L"__printer_headertype"] = HostVariant::Int(2);
    task.values[L"__printer_headerleft"] = HostVariant::Text(L"<Filename>");
    task.values[L"__printer_headerright"] = HostVariant::Text(L"Page 1");
    task.values[L"__printer_footertype"] = HostVariant::Int(0);
    task.values[L"__printer_autoselectrefstype"] = HostVariant::Int(3);
}

// Opens the setup frame of a new task of the kind on the registered add-in, its values filled by `fill`, and
// photographs it on the page, or the window that `pick` chooses on it.
void ShootSetupPage(ScreenCamera& camera, int kind, size_t page, void (*fill)(testhost::TaskRecord&) = nullptr,
                    HWND (*pick)(HWND page) = nullptr)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    std::unique_ptr<testhost::HostedAddIn> addIn;
    if (FAILED(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn)))
        return;
    testhost::TaskRecord& task = host.AddTask(kind == 2 ? L"Print A3" : L"Convert to PDF");
    task.values[L"__type"] = HostVariant::Int(kind);
    if (fill)
        fill(task);
    testhost::TaskSetupFrame frame(host, *addIn, task);
    if (FAILED(frame.Open().result) || page >= frame.Pages().size())
        return;
    frame.ShowPage(page);
    ShowWindow(frame.Frame(), SW_SHOW);
    camera.Shoot(pick ? pick(frame.PageWindow(page)) : frame.Frame());
}

// Launches a convert task with the instance values on two files of a small vault through the test host's launch
// dialog, and photographs it with the run-time conversion page the add-in handed over.
void ShootLaunchPage(ScreenCamera& camera, const std::map<std::wstring, testhost::HostVariant>& values)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    std::unique_ptr<testhost::HostedAddIn> addIn;
    if (FAILED(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn)))
        return;
    const long parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    std::vector<testhost::CommandItem> items;
    for (const wchar_t* name : {L"bracket.dvxprt", L"frame.dvxasm"}) {
        items.push_back(testhost::FileItem(host, LaunchCommand, host.Model().AddFile(parts, name, "cad")));
        items.back().extraValue = 1;
    }
    testhost::TaskRecord& task = host.AddTask(L"Convert");
    task.values[L"__type"] = testhost::HostVariant::Int(1);
    testhost::TaskRecord& instance = host.AddTaskInstance(task);
    for (const auto& value : values)
        instance.values[value.first] = value.second;
    testhost::TaskLaunchFrame launch(host, *addIn, instance);
    if (FAILED(launch.Launch(items).result) || !launch.PageWindow())
        return;
    ShowWindow(launch.Frame(), SW_SHOW);
    camera.Shoot(launch.Frame());
}

// Settings that an administrator fixed: the user may change none.
std::map<std::wstring, testhost::HostVariant> FixedConversion()
{
    using testhost::HostVariant;
    return {{L"SourceRefs", HostVariant::Int(2)}, {L"PromptOutput", HostVariant::Bool(false)},
            {L"OutputConfs", HostVariant::Int(2)}, {L"FileConfs", HostVariant::Int(4)},
            {L"OutputSheets", HostVariant::Int(2)}, {L"FileSheets", HostVariant::Int(4)}};
}

// Launches a print task of the registered add-in on an assembly with a part, a drawing and a file it cannot
// print: the print dialog opens with the tree filled and its references shown, and the camera takes it.
void LaunchPrintDialog()
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    std::unique_ptr<testhost::HostedAddIn> addIn;
    if (FAILED(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn)))
        return;
    testhost::VaultModel& model = host.Model();
    const long parts = model.AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    const long frame = model.AddFile(testhost::VaultModel::RootFolderId, L"Frame.dvxasm", "asm");
    const long bolt = model.AddFile(parts, L"Bolt.dvxprt", "prt");
    const long plate = model.AddFile(parts, L"Plate.dvxprt", "prt");
    const long sheet = model.AddFile(parts, L"Frame.dvxdrw", "drw");
    const long notes = model.AddFile(parts, L"Notes.txt", "txt");
    model.File(sheet).listFlags = 1 | 4;
    for (long source : {bolt, plate, sheet, notes})
        model.references.push_back(testhost::ReferenceRecord{frame, source, parts, 1});
    testhost::TaskRecord& task = host.AddTask(L"Print A3");
    task.values[L"__type"] = HostVariant::Int(2);
    testhost::TaskRecord& instance = host.AddTaskInstance(task);
    instance.values[L"__printer_prseltype"] = HostVariant::Text(L"1");
    instance.values[L"__printer_prnamelist"] = HostVariant::Text(L"Office Laser\r\nPlotter A0");
    instance.values[L"__printer_prname"] = HostVariant::Text(L"Plotter A0");
    instance.values[L"__printer_defpapsize"] = HostVariant::Int(9);
    instance.values[L"__printer_refversiontype"] = HostVariant::Int(2);
    instance.values[L"__printer_autoselectrefstype"] = HostVariant::Int(1);
    instance.values[L"__printer_headerleft"] = HostVariant::Text(L"<Filename>");
    instance.values[L"__printer_margintop"] = HostVariant::Int(10);
    testhost::TaskLaunchFrame launch(host, *addIn, instance);
    launch.Launch({testhost::FileItem(host, LaunchCommand, frame)});
}

// The dialog that opens next on this thread, once initialised: its tree expanded, or its margins tab shown.
HHOOK t_dialogHook = nullptr;
bool t_marginsTab = false;

LRESULT CALLBACK PrepareDialog(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->message == WM_INITDIALOG && !(GetWindowLongW(sent->hwnd, GWL_STYLE) & WS_CHILD)) {
        HWND tabs = GetDlgItem(sent->hwnd, IDC_PRINTUI_TABS);
        if (t_marginsTab) {
            SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
            NMHDR change = {tabs, IDC_PRINTUI_TABS, static_cast<UINT>(TCN_SELCHANGE)};
            SendMessageW(sent->hwnd, WM_NOTIFY, IDC_PRINTUI_TABS, reinterpret_cast<LPARAM>(&change));
        } else if (HWND tree = GetWindow(tabs, GW_CHILD)) {
            IXRefTreeListProbe* probe = nullptr;
            SendMessageW(tree, XREFTREELIST_GETPROBE, 0, reinterpret_cast<LPARAM>(&probe));
            if (probe) {
                BSTR path = SysAllocString(L"Frame.dvxasm");
                probe->Expand(path);
                SysFreeString(path);
                probe->Release();
            }
        }
    }
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

void ShootPrintDialog(ScreenCamera&, bool marginsTab)
{
    t_marginsTab = marginsTab;
    t_dialogHook = SetWindowsHookExW(WH_CALLWNDPROCRET, PrepareDialog, nullptr, GetCurrentThreadId());
    LaunchPrintDialog();
    UnhookWindowsHookEx(t_dialogHook);
}

}  // namespace

void OpenTaskMenuCommandPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 0);
}

void OpenTaskScriptPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 3, 1, [](testhost::TaskRecord& task) {
        task.values[L"__script"] = HostVariant::Text(L"' Prints the name of every file the task runs on\r\n"
                                                     L"Sub main()\r\n    MsgBox \"<Filename> in <Path>\"\r\nEnd Sub\r\n");
    });
}

void OpenTaskPrinterPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 2, 1, FillPrintTask);
}

void OpenTaskPaperSizePage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 2, 2, FillPrintTask);
}

void OpenTaskMarginsPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 2, 3, FillPrintTask);
}

void OpenTaskFilesPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 2, 4, FillPrintTask);
}

void OpenTaskScriptDialog(ScreenCamera&)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    testhost::TaskRecord& task = host.AddTask(L"Convert to PDF");
    task.values[L"__type"] = testhost::HostVariant::Int(1);
    task.values[L"__script"] = testhost::HostVariant::Text(
        L"' Saves each file as PDF beside itself\r\n"
        L"Sub main()\r\n    Set doc = Application.OpenDoc(\"<Filepath>\", 3)\r\n"
        L"    doc.SaveAs \"<Path>\\<Filename>.pdf\"\r\nEnd Sub\r\n");
    Microsoft::WRL::ComPtr<IQorTaskProperties> properties;
    if (FAILED(host.TaskSetupObject(task).As(&properties)))
        return;
    CScriptPageDlg dialog(false, 1);
    if (SUCCEEDED(dialog.LoadSettings(properties.Get())))
        dialog.DoModal();
}

void OpenTaskSelectionDialog(ScreenCamera&)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    const long parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    const long drawings = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Drawings");
    const long bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
    host.AnswerBrowseForFiles({host.Model().FilePath(bracket)});
    host.AnswerBrowseForFolder(drawings);
    Microsoft::WRL::ComPtr<IQorVaultExtended> vault;
    if (FAILED(host.Vault().As(&vault)))
        return;
    FilledSelectionDlg dialog(vault.Get(), L"Release parts", nullptr);
    dialog.DoModal();
}

void OpenTaskConversionSettingsPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 1, nullptr, [](HWND page) {
        ChooseComboData(page, IDC_CONV_FORMAT, 18);
        return GetParent(page);
    });
}

void OpenTaskConversionSettings3dPdf(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 1, nullptr, [](HWND page) {
        ChooseComboData(page, IDC_CONV_FORMAT, 1);
        return GetParent(page);
    });
}

void OpenTaskOutputFileDetailsPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 3, [](testhost::TaskRecord& task) {
        task.values[L"FileFormat"] = HostVariant::Text(L"STEP (*.step)");
        task.values[L"OutputPath"] = HostVariant::Text(L"<VaultPath>\\Out\\%Project%\\<Filename>_<Configuration>");
        task.values[L"OutputPath2"] = HostVariant::Text(L"<Path>\\<Filename>");
        task.values[L"RefToSource"] = HostVariant::Bool(true);
        task.values[L"ReplaceOutput"] = HostVariant::Bool(false);
    });
}

void OpenTaskConfsPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 1, nullptr, [](HWND page) { return ChildPage(page, L"Configurations to output"); });
}

void OpenTaskSheetsPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 1, nullptr, [](HWND page) {
        // A click on the "Sheets" tab: the tab control asks, changes and tells.
        HWND tabs = GetDlgItem(page, IDC_CONV_CONF_TABS);
        NMHDR header = {tabs, IDC_CONV_CONF_TABS, static_cast<UINT>(TCN_SELCHANGING)};
        SendMessageW(page, WM_NOTIFY, IDC_CONV_CONF_TABS, reinterpret_cast<LPARAM>(&header));
        SendMessageW(tabs, TCM_SETCURSEL, 1, 0);
        header.code = static_cast<UINT>(TCN_SELCHANGE);
        SendMessageW(page, WM_NOTIFY, IDC_CONV_CONF_TABS, reinterpret_cast<LPARAM>(&header));
        return ChildPage(page, L"Sheets to output");
    });
}

void OpenTaskConversionLaunchFormat(ScreenCamera& camera)
{
    ShootLaunchPage(camera, FixedConversion());
}

void OpenTaskConversionLaunchTabs(ScreenCamera& camera)
{
    std::map<std::wstring, testhost::HostVariant> values = FixedConversion();
    values[L"FileFormat"] = testhost::HostVariant::Text(L"Vistrel (*.vprt; *.vasm; *.vtrl)");
    values[L"OutputConfs"] = testhost::HostVariant::Int(3);
    values[L"FileSheets"] = testhost::HostVariant::Int(5);
    values[L"PromptOutput"] = testhost::HostVariant::Bool(true);
    values[L"OutputPath"] = testhost::HostVariant::Text(L"<VaultPath>\\Out\\<Filename>_<Configuration>");
    ShootLaunchPage(camera, values);
}

void OpenTaskPrintDialog(ScreenCamera& camera)
{
    ShootPrintDialog(camera, false);
}

void OpenTaskPrintDialogMargins(ScreenCamera& camera)
{
    ShootPrintDialog(camera, true);
}

void OpenTaskFileCardPage(ScreenCamera& camera)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    for (const wchar_t* name : {L"Title", L"Description", L"Drawn By", L"Number"})
        host.Model().AddVariable(name, 1, 0);
    testhost::TaskRecord& task = host.AddTask(L"Convert to PDF");
    task.values[L"FileCardData"] = testhost::HostVariant::Text(L"Description;8;Converted to PDF\nNumber;1;\n");
    Microsoft::WRL::ComPtr<IQorTaskProperties> properties;
    if (FAILED(host.TaskSetupObject(task).As(&properties)))
        return;
    CFileCardPageDlg page(host.Vault().Get());
    ShootPageInFrame(camera, page, IDD_FILE_CARD_PAGE, L"File Card", [&] {
        page.LoadSettings(properties.Get());
        LVITEMW selected = {};
        selected.state = selected.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
        ::SendMessageW(::GetDlgItem(page, IDC_FILECARD_LIST), LVM_SETITEMSTATE, 0, reinterpret_cast<LPARAM>(&selected));
    });
}
