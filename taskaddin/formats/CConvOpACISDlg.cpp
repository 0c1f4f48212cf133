// CConvOpACISDlg: the keys "AcisGeometry", "AcisOutputAsUnit" and "AcisVersion", and the page's controls.
#include "formats/CConvOpACISDlg.h"
#include "formats/FormatIds.h"
#include "formats/GeometryChoice.h"

namespace {

// Holds the ACIS options in three integers that the base class loads from and writes to the task
// through the bindings. Clicks and combo box changes go straight into the members, so there is no
// data exchange here, and UpdateControls carries the members back to the controls. The combo boxes
// work by item data, not by position.
const GeometryControls Geometry = {IDC_ACIS_SOLID, IDC_ACIS_CURVES, IDC_ACIS_SKETCH};

// Newest first; there never was a "9.0", so "8.0" is stored as 9.
const ComboItem VersionItems[] = {
    {0, L"18.0", 18}, {0, L"17.0", 17}, {0, L"16.0", 16}, {0, L"15.0", 15}, {0, L"14.0", 14},
    {0, L"13.0", 13}, {0, L"12.0", 12}, {0, L"11.0", 11}, {0, L"10.0", 10}, {0, L"8.0", 9},
    {0, L"7.0", 8},   {0, L"6.0", 7},   {0, L"5.0", 6},   {0, L"4.0", 5},   {0, L"3.0", 4},
    {0, L"2.1", 3},   {0, L"2.0", 2},   {0, L"1.7", 1},   {0, L"1.6", 0},
};

}  // namespace

CConvOpACISDlg::CConvOpACISDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_ACIS, task, caption, parent)
{
    SetDefaults();
}

// Shared by the constructor and a reset. The values are item data: version 18 selects "18.0", the
// first entry.
void CConvOpACISDlg::SetDefaults()
{
    m_geometry = 0;
    m_unit = 0;
    m_version = 18;
}

// The map gets pointers into this page, so it must not outlive it. Without reset the members have
// to stay untouched, since OnOK binds this way just before it writes them.
void CConvOpACISDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"AcisGeometry"] = MakeBinding(VT_I4, &m_geometry);
    bindings[L"AcisOutputAsUnit"] = MakeBinding(VT_I4, &m_unit);
    bindings[L"AcisVersion"] = MakeBinding(VT_I4, &m_version);
}

void CConvOpACISDlg::UpdateControls()
{
    ShowGeometryChoice(m_hWnd, Geometry, m_geometry);
    SelectComboItemByData(IDC_ACIS_UNIT, m_unit);
    SelectComboItemByData(IDC_ACIS_VERSION, m_version);
}

// The base call loads the members while the combo boxes are still empty, so the selection is made
// only by FillCombo. A stored version of 9 then shows "8.0".
BOOL CConvOpACISDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpACISDlg");
    FillCombo(IDC_ACIS_UNIT, UnitItems, m_unit);
    FillCombo(IDC_ACIS_VERSION, VersionItems, m_version);
    return TRUE;
}

void CConvOpACISDlg::OnButtonClicked(int id)
{
    TakeGeometryClick(m_hWnd, Geometry, id, m_geometry);
}

void CConvOpACISDlg::OnComboSelChange(int id)
{
    if (id == IDC_ACIS_UNIT)
        m_unit = SelectedComboData(id, m_unit);
    else if (id == IDC_ACIS_VERSION)
        m_version = SelectedComboData(id, m_version);
}
