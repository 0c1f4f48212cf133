// DVTaskAddIn's setup pages in a typical state: the registered add-in's pages in the test host's setup frame, and
// the modal script dialog of convert and print tasks from the add-in's code linked in with its templates.
#include "Screens.h"
#include <memory>
#include "HostedAddIn.h"
#include "TaskSetupFrame.h"
#include "TestHost.h"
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

// Opens the setup frame of a new task of the kind on the registered add-in and photographs it on the page.
void ShootSetupPage(ScreenCamera& camera, int kind, size_t page, const wchar_t* script = nullptr)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    std::unique_ptr<testhost::HostedAddIn> addIn;
    if (FAILED(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn)))
        return;
    testhost::TaskRecord& task = host.AddTask(L"Convert to PDF");
    task.values[L"__type"] = testhost::HostVariant::Int(kind);
    if (script)
        task.values[L"__script"] = testhost::HostVariant::Text(script);
    testhost::TaskSetupFrame frame(host, *addIn, task);
    if (FAILED(frame.Open().result) || page >= frame.Pages().size())
        return;
    frame.ShowPage(page);
    ShowWindow(frame.Frame(), SW_SHOW);
    camera.Shoot(frame.Frame());
}

}  // namespace

void OpenTaskMenuCommandPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 1, 0);
}

void OpenTaskScriptPage(ScreenCamera& camera)
{
    ShootSetupPage(camera, 3, 1,
                   L"' Prints the name of every file the task runs on\r\n"
                   L"Sub main()\r\n    MsgBox \"<Filename> in <Path>\"\r\nEnd Sub\r\n");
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
