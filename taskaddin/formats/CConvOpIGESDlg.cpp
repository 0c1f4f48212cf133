// CConvOpIGESDlg: the ten "Iges" keys, the three combo boxes and the rule between the entity boxes and their lists.
#include "formats/CConvOpIGESDlg.h"
#include "formats/FormatIds.h"

namespace {

// Holds the IGES options in integers that the base class loads and writes by key. The check boxes
// travel through the data exchange and reach their members when OK is pressed, while the combo
// boxes update theirs at each change. Two of the check boxes also decide whether a representation
// list is enabled, and that rule runs after every load and every click on them.
const ComboItem RepresentationItems[] = {
    {33, L"Trimmed Surface (type 144)", 0},
    {34, L"Manifold Solid B-rep Objectsurface (type 186)", 3},
};
const ComboItem CurveRepresentationItems[] = {
    {35, L"B-Splines (Entity type 126)", 0},
    {36, L"Parametric Splines (Entity type 112)", 1},
};
// In this order, which is not that of the values.
const ComboItem SystemItems[] = {
    {37, L"STANDARD", 0}, {38, L"NURBS", 1},    {47, L"ALIAS", 10},   {45, L"ALPHACAM", 8},
    {39, L"ANSYS", 2},    {40, L"Nebulon", 3},  {41, L"MASCAM", 4},   {46, L"MULTICAM", 9},
    {42, L"SURFCAM", 5},  {43, L"SMARTCAM", 6}, {44, L"TEKSOFT", 7},
};

}  // namespace

CConvOpIGESDlg::CConvOpIGESDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_IGES, task, caption, parent)
{
    SetDefaults();
}

// For the three lists 0 is item data: "Trimmed Surface", "B-Splines" and "STANDARD". The other
// members are flags of 0 or 1.
void CConvOpIGESDlg::SetDefaults()
{
    m_exportSolidSurface = 1;
    m_representation = 0;
    m_exportWireframe = 0;
    m_curveRepresentation = 0;
    m_system = 0;
    m_exportFreeCurves = 1;
    m_exportSketchEntities = 0;
    m_highCurveAccuracy = 1;
    m_componentsIntoOneFile = 1;
    m_flattenAssemblyHierarchy = 1;
}

// The type given here decides how OnOK writes the key, so a check box must be VT_BOOL and a list
// VT_I4. The order of the lines has no effect: the map sorts the keys, "IgesComponentsIntoOneFile"
// first and "IgesSystem" last.
void CConvOpIGESDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"IgesExportSolidSurface"] = MakeBinding(VT_BOOL, &m_exportSolidSurface);
    bindings[L"IgesRepresentation"] = MakeBinding(VT_I4, &m_representation);
    bindings[L"IgesExportWireframe"] = MakeBinding(VT_BOOL, &m_exportWireframe);
    bindings[L"IgesCurveRepresentation"] = MakeBinding(VT_I4, &m_curveRepresentation);
    bindings[L"IgesSystem"] = MakeBinding(VT_I4, &m_system);
    bindings[L"IgesExportFreeCurves"] = MakeBinding(VT_BOOL, &m_exportFreeCurves);
    bindings[L"IgesExportSketchEntities"] = MakeBinding(VT_BOOL, &m_exportSketchEntities);
    bindings[L"IgesHighCurveAccuracy"] = MakeBinding(VT_BOOL, &m_highCurveAccuracy);
    bindings[L"IgesComponentsIntoOneFile"] = MakeBinding(VT_BOOL, &m_componentsIntoOneFile);
    bindings[L"IgesFlattenAssemblyHierarchy"] = MakeBinding(VT_BOOL, &m_flattenAssemblyHierarchy);
}

// The lists are outside the data exchange and are set here. ApplyEntityRule relies on the check
// boxes, which LoadSettings has already updated.
void CConvOpIGESDlg::UpdateControls()
{
    SelectComboItemByData(IDC_IGES_REPRESENTATION, m_representation);
    SelectComboItemByData(IDC_IGES_CURVE_REPRESENTATION, m_curveRepresentation);
    SelectComboItemByData(IDC_IGES_SYSTEM, m_system);
    ApplyEntityRule();
}

// The lists are filled after the base call has loaded the members. Selection goes by value, so a
// stored system of 10 selects "ALIAS", although it is the third entry of its table.
BOOL CConvOpIGESDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpIGESDlg");
    FillCombo(IDC_IGES_REPRESENTATION, RepresentationItems, m_representation);
    FillCombo(IDC_IGES_CURVE_REPRESENTATION, CurveRepresentationItems, m_curveRepresentation);
    FillCombo(IDC_IGES_SYSTEM, SystemItems, m_system);
    return TRUE;
}

// Runs in both directions, as pDX says: members to boxes after a load, boxes to members at OK. In
// between, the members can lag behind the boxes.
void CConvOpIGESDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_IGES_SOLID_SURFACE, m_exportSolidSurface);
    DDX_Check(pDX, IDC_IGES_WIREFRAME, m_exportWireframe);
    DDX_Check(pDX, IDC_IGES_FREE_CURVES, m_exportFreeCurves);
    DDX_Check(pDX, IDC_IGES_SKETCH, m_exportSketchEntities);
    DDX_Check(pDX, IDC_IGES_HIGH_ACCURACY, m_highCurveAccuracy);
    DDX_Check(pDX, IDC_IGES_ONE_FILE, m_componentsIntoOneFile);
    DDX_Check(pDX, IDC_IGES_FLATTEN, m_flattenAssemblyHierarchy);
}

// Only the two entity boxes have an effect on other controls; the rest are simply read at OK.
void CConvOpIGESDlg::OnButtonClicked(int id)
{
    if (id == IDC_IGES_SOLID_SURFACE || id == IDC_IGES_WIREFRAME)
        ApplyEntityRule();
}

// The change is taken at once because OnOK does not read the lists. With no item selected the
// member keeps its value.
void CConvOpIGESDlg::OnComboSelChange(int id)
{
    if (id == IDC_IGES_REPRESENTATION)
        m_representation = SelectedComboData(id, m_representation);
    else if (id == IDC_IGES_CURVE_REPRESENTATION)
        m_curveRepresentation = SelectedComboData(id, m_curveRepresentation);
    else if (id == IDC_IGES_SYSTEM)
        m_system = SelectedComboData(id, m_system);
}

// Reads the boxes, since their members are not updated until OK. A disabled list keeps its
// selection and its key is still written: with the defaults the curve list is disabled, yet
// "IgesCurveRepresentation" is stored as 0.
void CConvOpIGESDlg::ApplyEntityRule()
{
    EnableControl(IDC_IGES_REPRESENTATION, IsChecked(IDC_IGES_SOLID_SURFACE));
    EnableControl(IDC_IGES_CURVE_REPRESENTATION, IsChecked(IDC_IGES_WIREFRAME));
}
