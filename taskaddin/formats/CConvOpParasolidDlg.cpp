// CConvOpParasolidDlg: the keys "ParasolidVersion" and "ParasolidFlattenHierarchy".
#include "formats/CConvOpParasolidDlg.h"
#include "formats/FormatIds.h"

namespace {

// Holds the Parasolid version and a flattening flag for the base class to load and write. The
// version goes through a combo box whose item data is the stored number, and is taken at each
// change; the flag goes through the data exchange and is taken at OK.
const ComboItem VersionItems[] = {
    {0, L"19.1", 17}, {0, L"18.1", 16}, {0, L"17.1", 15}, {0, L"16.1", 14}, {0, L"16.0", 13}, {0, L"15.1", 12},
    {0, L"15.0", 11}, {0, L"14.0", 10}, {0, L"13.0", 9},  {0, L"12.1", 8},  {0, L"12.0", 7},  {0, L"11.1", 6},
    {0, L"11.0", 5},  {0, L"10.0", 4},  {0, L"9.1", 3},   {0, L"9.0", 2},   {0, L"8.0", 1},
};

}  // namespace

CConvOpParasolidDlg::CConvOpParasolidDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_PARASOLID, task, caption, parent)
{
    SetDefaults();
}

// Version 17 is the item data of "19.1", the first entry of the list.
void CConvOpParasolidDlg::SetDefaults()
{
    m_version = 17;
    m_flattenHierarchy = 0;
}

void CConvOpParasolidDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"ParasolidVersion"] = MakeBinding(VT_I4, &m_version);
    bindings[L"ParasolidFlattenHierarchy"] = MakeBinding(VT_BOOL, &m_flattenHierarchy);
}

void CConvOpParasolidDlg::UpdateControls()
{
    SelectComboItemByData(IDC_PARASOLID_VERSION, m_version);
}

// FillCombo needs the version that the base call has just loaded. A stored number without an entry
// selects nothing, stays in m_version and is written back by OK unless the user picks another.
BOOL CConvOpParasolidDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpParasolidDlg");
    FillCombo(IDC_PARASOLID_VERSION, VersionItems, m_version);
    return TRUE;
}

void CConvOpParasolidDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_PARASOLID_FLATTEN, m_flattenHierarchy);
}

void CConvOpParasolidDlg::OnComboSelChange(int id)
{
    if (id == IDC_PARASOLID_VERSION)
        m_version = SelectedComboData(id, m_version);
}
