// CConvOpSTEPDlg: the keys "StepGeometry" (as the ACIS page's geometry) and "StepVersion".
#include "formats/CConvOpSTEPDlg.h"
#include "formats/FormatIds.h"
#include "formats/GeometryChoice.h"

namespace {

// Holds the STEP geometry and version in two integers that the base class loads and writes by key.
// Both are updated as soon as the user clicks or selects, so the page needs no data exchange, and
// UpdateControls shows them again after a load or reset.
const GeometryControls Geometry = {IDC_STEP_SOLID, IDC_STEP_CURVES, IDC_STEP_SKETCH};
// The item data is the protocol number itself, so "AP214" is stored as 214.
const ComboItem VersionItems[] = {{0, L"AP203", 203}, {0, L"AP214", 214}};

}  // namespace

CConvOpSTEPDlg::CConvOpSTEPDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_STEP, task, caption, parent)
{
    SetDefaults();
}

void CConvOpSTEPDlg::SetDefaults()
{
    m_geometry = 0;
    m_version = 203;
}

// A reset has to come before the caller shows the members; without it they are only bound, so that
// OnOK writes the current choice.
void CConvOpSTEPDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"StepGeometry"] = MakeBinding(VT_I4, &m_geometry);
    bindings[L"StepVersion"] = MakeBinding(VT_I4, &m_version);
}

void CConvOpSTEPDlg::UpdateControls()
{
    ShowGeometryChoice(m_hWnd, Geometry, m_geometry);
    SelectComboItemByData(IDC_STEP_VERSION, m_version);
}

BOOL CConvOpSTEPDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpSTEPDlg");
    FillCombo(IDC_STEP_VERSION, VersionItems, m_version);
    return TRUE;
}

void CConvOpSTEPDlg::OnButtonClicked(int id)
{
    TakeGeometryClick(m_hWnd, Geometry, id, m_geometry);
}

void CConvOpSTEPDlg::OnComboSelChange(int id)
{
    if (id == IDC_STEP_VERSION)
        m_version = SelectedComboData(id, m_version);
}
