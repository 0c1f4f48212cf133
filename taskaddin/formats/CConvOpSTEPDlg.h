// CConvOpSTEPDlg: the STEP export options: geometry and application protocol.
#pragma once
#include "formats/CConvOpDlg.h"

// Keeps both options as integers and overrides the base class's hooks to bind them, show them and
// take the user's changes.
class CConvOpSTEPDlg final : public CConvOpDlg {
public:
    CConvOpSTEPDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();

    int m_geometry;
    int m_version;
};
