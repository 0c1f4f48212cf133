// CAsmTemplateDlg and CPartTemplateDlg: their templates, control ids and task value names.
#include "setup/CAsmTemplateDlg.h"
#include "setup/SetupPageIds.h"

namespace {

// The entries are positional. CheckThemeAccess reads the same theme keys at run time, this one for
// "dvxasm" files and the part page's for "dvxprt" files, so a renamed key must change in both
// places.
const TemplatePageKind AssemblyPage = {IDD_ASM_TEMPLATE, IDC_ASM_TEMPLATE_FIRST, L"Asm3DPDFThemePath",
                                       L"AsmThemeAndViewsChecks", L"AsmPrimaryViews"};
const TemplatePageKind PartPage = {IDD_PART_TEMPLATE, IDC_PART_TEMPLATE_FIRST, L"Part3DPDFThemePath",
                                   L"PartThemeAndViewsChecks", L"PartPrimaryViews"};

}  // namespace

CAsmTemplateDlg::CAsmTemplateDlg(IQorVault* vault, bool runTime, HWND parent)
    : CTemplateViewsDlg(AssemblyPage, vault, runTime, parent)
{
}

CPartTemplateDlg::CPartTemplateDlg(IQorVault* vault, bool runTime, HWND parent)
    : CTemplateViewsDlg(PartPage, vault, runTime, parent)
{
}
