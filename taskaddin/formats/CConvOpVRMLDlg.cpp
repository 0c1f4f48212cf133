// CConvOpVRMLDlg: the keys "VrmlOutputAsUnit" and "VrmlSaveAssemblyAsOneFile".
#include "formats/CConvOpVRMLDlg.h"
#include "formats/FormatIds.h"

// Edits a unit and a one-file flag, both starting from the values given in the class. BindSettings
// exposes the fields by address, the unit moves through the combo box handlers, and the flag moves
// through DoDataExchange.
CConvOpVRMLDlg::CConvOpVRMLDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_VRML, task, caption, parent)
{
}

void CConvOpVRMLDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset) {
        // Item value 2 of UnitItems is Meters.
        m_unit = 2;
        m_saveAssemblyAsOneFile = 1;
    }
    bindings[L"VrmlOutputAsUnit"] = MakeBinding(VT_I4, &m_unit);
    bindings[L"VrmlSaveAssemblyAsOneFile"] = MakeBinding(VT_BOOL, &m_saveAssemblyAsOneFile);
}

void CConvOpVRMLDlg::UpdateControls()
{
    // The check box isn't touched here, since DDX_Check moves it in DoDataExchange.
    SelectComboItemByData(IDC_VRML_UNIT, m_unit);
}

BOOL CConvOpVRMLDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpVRMLDlg");
    FillCombo(IDC_VRML_UNIT, UnitItems, m_unit);
    return TRUE;
}

void CConvOpVRMLDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_VRML_ONE_FILE, m_saveAssemblyAsOneFile);
}

void CConvOpVRMLDlg::OnComboSelChange(int id)
{
    if (id == IDC_VRML_UNIT)
        m_unit = SelectedComboData(id, m_unit);
}
