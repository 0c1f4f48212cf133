// DVTaskAddIn's details page of task instances: the registered add-in's page in the test host's details frame.
#include "Screens.h"
#include <memory>
#include <string>
#include "HostedAddIn.h"
#include "TaskDetailsFrame.h"
#include "TestHost.h"

namespace {

std::wstring Sel(testhost::TestHost& host, long fileId, int version, const wchar_t* conf = nullptr,
                 const std::wstring& extra = L"")
{
    std::wstring xml = L"<sel><doc_id>" + std::to_wstring(fileId) + L"</doc_id><path>" + host.Model().FilePath(fileId) +
                       L"</path><ver>" + std::to_wstring(version) + L"</ver>";
    if (conf)
        xml += std::wstring(L"<conf>") + conf + L"</conf><extra>" + extra + L"</extra>";
    return xml + L"</sel>";
}

// Opens the details frame of an instance of a task of the kind in the state, on a vault of three parts, and
// photographs it. A finished convert instance lists two outputs of each part.
void ShootDetailsPage(ScreenCamera& camera, const wchar_t* taskName, long kind, long state)
{
    testhost::TempFolder root;
    testhost::TestHost host(root.Path());
    std::unique_ptr<testhost::HostedAddIn> addIn;
    if (FAILED(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn)))
        return;
    const long parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
    const long bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
    host.Model().AddVersion(bracket, "part, thicker", L"thicker");
    const long plate = host.Model().AddFile(parts, L"plate.dvxprt", "part");
    const long frame = host.Model().AddFile(parts, L"frame.dvxasm", "assembly");
    const std::wstring out = host.Model().RootPath() + L"\\Out\\";

    testhost::TaskRecord& task = host.AddTask(taskName);
    task.values[L"__type"] = testhost::HostVariant::Int(kind);
    testhost::TaskRecord& instance = host.AddTaskInstance(task);
    instance.state = state;
    instance.values[L"__selection_list"] = testhost::HostVariant::Text(
        (L"<sels>" + Sel(host, bracket, 2) + Sel(host, plate, 0) + Sel(host, frame, 1) + L"</sels>").c_str());
    instance.values[L"__output_list"] = testhost::HostVariant::Text(
        (L"<sels>" + Sel(host, bracket, 2, L"Default", out + L"bracket.step") +
        Sel(host, bracket, 2, L"Default", out + L"bracket.pdf") + Sel(host, frame, 1, L"Default", out + L"frame.step") +
        Sel(host, frame, 1, L"Default", out + L"frame.pdf") + L"</sels>").c_str());
    testhost::TaskDetailsFrame details(host, *addIn, instance);
    if (FAILED(details.Open().result))
        return;
    ShowWindow(details.Frame(), SW_SHOW);
    camera.Shoot(details.Frame());
}

}  // namespace

void OpenTaskDetailsQueued(ScreenCamera& camera)
{
    ShootDetailsPage(camera, L"Convert to STEP and PDF", 1, 3);
}

void OpenTaskDetailsConverted(ScreenCamera& camera)
{
    ShootDetailsPage(camera, L"Convert to STEP and PDF", 1, 7);
}

void OpenTaskDetailsPrinted(ScreenCamera& camera)
{
    ShootDetailsPage(camera, L"Print on the plotter", 2, 7);
}

void OpenTaskDetailsScript(ScreenCamera& camera)
{
    ShootDetailsPage(camera, L"Release parts", 3, 7);
}
