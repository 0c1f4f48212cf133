// CConvOpACISDlg: the ACIS export options: geometry, unit and version.
#pragma once
#include "formats/CConvOpDlg.h"

// Keeps the options in members that start at their defaults; the base class moves them to and from
// the task, and the overrides keep the controls in step.
class CConvOpACISDlg final : public CConvOpDlg {
public:
    CConvOpACISDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();

    int m_geometry;
    int m_unit;
    int m_version;
};
