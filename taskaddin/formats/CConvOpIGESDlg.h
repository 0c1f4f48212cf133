// CConvOpIGESDlg: the IGES export options: solid/surface and wireframe entities with their representations, the
// system preferences, curve and sketch features, and the assembly structure.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpIGESDlg final : public CConvOpDlg {
public:
    CConvOpIGESDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();
    // Each representation list is usable only while its entities are exported.
    void ApplyEntityRule();

    int m_exportSolidSurface;
    int m_representation;
    int m_exportWireframe;
    int m_curveRepresentation;
    int m_system;
    int m_exportFreeCurves;
    int m_exportSketchEntities;
    int m_highCurveAccuracy;
    int m_componentsIntoOneFile;
    int m_flattenAssemblyHierarchy;
};
