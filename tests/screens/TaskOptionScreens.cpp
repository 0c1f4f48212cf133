// DVTaskAddIn's output format option dialogs and 3D PDF template pages, from the add-in's code and templates
// linked into this program.
#include "Screens.h"
#include <memory>
#include "PageFrame.h"
#include "TestHost.h"
#include "formats/CAdvancedConvOpDlg.h"
#include "setup/CAsmTemplateDlg.h"
#include "setup/SetupPageIds.h"

namespace {

// A test host with one task, which the dialogs and pages read from.
struct ScreenTask {
    testhost::TempFolder root;
    testhost::TestHost host{root.Path()};
    testhost::TaskRecord& task = host.AddTask(L"Convert to PDF");
};

// The option dialog of the format, which the camera photographs and cancels.
void ShowOptions(OutputFormatCode code, const wchar_t* caption)
{
    ScreenTask screen;
    CAdvancedConvOpDlg options(screen.host.TaskSetupObject(screen.task).Get(), code, caption, nullptr, true);
    options.DoModal();
}

// A template page in a frame of its own size, with the task's stored checks, theme path and views.
void ShootTemplatePage(ScreenCamera& camera, bool assembly, bool runTime, long checks)
{
    ScreenTask screen;
    const wchar_t* prefix = assembly ? L"Asm" : L"Part";
    screen.task.values[std::wstring(prefix) + L"ThemeAndViewsChecks"] = testhost::HostVariant::Int(checks);
    screen.task.values[std::wstring(prefix) + L"PrimaryViews"] = testhost::HostVariant::Int(16 | 4 | 256);
    screen.task.values[std::wstring(prefix) + L"3DPDFThemePath"] =
        testhost::HostVariant::Text(L"<VaultPath>\\Themes\\theme.xml");
    std::unique_ptr<CTemplateViewsDlg> page;
    if (assembly)
        page = std::make_unique<CAsmTemplateDlg>(screen.host.Vault().Get(), runTime, nullptr);
    else
        page = std::make_unique<CPartTemplateDlg>(screen.host.Vault().Get(), runTime, nullptr);
    ShootPageInFrame(camera, *page, assembly ? IDD_ASM_TEMPLATE : IDD_PART_TEMPLATE, assembly ? L"Assembly" : L"Part",
                     [&] { page->LoadSettings(screen.host.TaskSetupObject(screen.task).Get()); });
}

}  // namespace

void OpenTaskOptionsACIS(ScreenCamera&)
{
    ShowOptions(AcisFormat, L"ACIS (*.sat)");
}
void OpenTaskOptionsPDF(ScreenCamera&)
{
    ShowOptions(PdfFormat, L"Adobe PDF (*.pdf)");
}
void OpenTaskOptionsTif(ScreenCamera&)
{
    ShowOptions(TifFormat, L"TIF (*.tif)");
}
void OpenTaskOptionsVistrel(ScreenCamera&)
{
    ShowOptions(VistrelFormat, L"Vistrel (*.vprt; *.vasm; *.vtrl)");
}
void OpenTaskOptionsIGES(ScreenCamera&)
{
    ShowOptions(IgesFormat, L"IGES (*.igs)");
}
void OpenTaskOptionsParasolid(ScreenCamera&)
{
    ShowOptions(ParasolidFormat, L"Parasolid (*.x_t)");
}
void OpenTaskOptionsSTEP(ScreenCamera&)
{
    ShowOptions(StepFormat, L"STEP (*.step)");
}
void OpenTaskOptionsSTL(ScreenCamera&)
{
    ShowOptions(StlFormat, L"STL (*.stl)");
}
void OpenTaskOptionsVRML(ScreenCamera&)
{
    ShowOptions(VrmlFormat, L"VRML (*.wrl)");
}

void OpenTaskAssemblyTemplatePage(ScreenCamera& camera)
{
    ShootTemplatePage(camera, true, false, 1 | 2 | 4 | 8);
}
void OpenTaskAssemblyTemplateRunTime(ScreenCamera& camera)
{
    ShootTemplatePage(camera, true, true, 2 | 4 | 8);
}
void OpenTaskPartTemplatePage(ScreenCamera& camera)
{
    ShootTemplatePage(camera, false, false, 1 | 2 | 8);
}
