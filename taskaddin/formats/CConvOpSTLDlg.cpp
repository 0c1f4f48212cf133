// CConvOpSTLDlg: the six "Stl" keys, the two radio pairs and the rule of the interference box.
#include "formats/CConvOpSTLDlg.h"
#include "formats/FormatIds.h"

namespace {

// Holds the STL options for the base class to load and write by key. Radio buttons and the unit
// list change their members at once, whereas the check boxes wait for the data exchange at OK. The
// one-file box enables the interference box, and that rule is applied after each load and each
// click on it.
const int Coarse = 1;
const int Fine = 2;

}  // namespace

CConvOpSTLDlg::CConvOpSTLDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_STL, task, caption, parent)
{
    SetDefaults();
}

// An m_outputAs of 1 means binary and 0 means ASCII, as UpdateControls and the clicks use it.
void CConvOpSTLDlg::SetDefaults()
{
    m_outputAs = 1;
    m_unit = 0;
    m_quality = Coarse;
    m_dontTranslatePositive = 0;
    m_componentsIntoOneFile = 0;
    m_checkForInterferences = 0;
}

// "StlOutputAs" is a BOOL although it is shown as two radio buttons; the quality is an integer, 1
// or 2 when chosen on this page.
void CConvOpSTLDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"StlOutputAs"] = MakeBinding(VT_BOOL, &m_outputAs);
    bindings[L"StlOutputAsUnit"] = MakeBinding(VT_I4, &m_unit);
    bindings[L"StlQuality"] = MakeBinding(VT_I4, &m_quality);
    bindings[L"StlDontTranslatePositive"] = MakeBinding(VT_BOOL, &m_dontTranslatePositive);
    bindings[L"StlComponentsIntoOneFile"] = MakeBinding(VT_BOOL, &m_componentsIntoOneFile);
    bindings[L"StlCheckForInterferences"] = MakeBinding(VT_BOOL, &m_checkForInterferences);
}

void CConvOpSTLDlg::UpdateControls()
{
    ::CheckRadioButton(m_hWnd, IDC_STL_BINARY, IDC_STL_ASCII, m_outputAs ? IDC_STL_BINARY : IDC_STL_ASCII);
    // Any other stored quality shows as "Fine" and is kept until a radio is clicked.
    ::CheckRadioButton(m_hWnd, IDC_STL_COARSE, IDC_STL_FINE, m_quality == Coarse ? IDC_STL_COARSE : IDC_STL_FINE);
    SelectComboItemByData(IDC_STL_UNIT, m_unit);
    ApplyOneFileRule();
}

// The base call has already set the radio buttons and the boxes; only the unit list still waits
// for its items.
BOOL CConvOpSTLDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpSTLDlg");
    FillCombo(IDC_STL_UNIT, UnitItems, m_unit);
    return TRUE;
}

void CConvOpSTLDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_STL_NOT_POSITIVE, m_dontTranslatePositive);
    DDX_Check(pDX, IDC_STL_ONE_FILE, m_componentsIntoOneFile);
    DDX_Check(pDX, IDC_STL_INTERFERENCES, m_checkForInterferences);
}

// The radio buttons are missing from the data exchange, so a choice not taken here would not be
// stored. The one-file box changes no member here, as its value is read at OK.
void CConvOpSTLDlg::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_STL_BINARY:
        m_outputAs = 1;
        break;
    case IDC_STL_ASCII:
        m_outputAs = 0;
        break;
    case IDC_STL_COARSE:
        m_quality = Coarse;
        break;
    case IDC_STL_FINE:
        m_quality = Fine;
        break;
    case IDC_STL_ONE_FILE:
        ApplyOneFileRule();
        break;
    default:
        break;
    }
}

void CConvOpSTLDlg::OnComboSelChange(int id)
{
    if (id == IDC_STL_UNIT)
        m_unit = SelectedComboData(id, m_unit);
}

// Reads the box itself, because its member is out of date between a click and OK. Disabling the
// interference box does not clear it: its check mark is still read and stored.
void CConvOpSTLDlg::ApplyOneFileRule()
{
    EnableControl(IDC_STL_INTERFERENCES, IsChecked(IDC_STL_ONE_FILE));
}
