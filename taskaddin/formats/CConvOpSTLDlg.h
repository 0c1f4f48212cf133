// CConvOpSTLDlg: the STL export options: binary or ASCII, unit, resolution, positive space, one file and the
// interference check.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpSTLDlg final : public CConvOpDlg {
public:
    CConvOpSTLDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();
    // Interferences are checked only among components saved into one file; the box keeps its tick while
    // disabled, and the tick is stored.
    void ApplyOneFileRule();

    int m_outputAs;
    int m_unit;
    int m_quality;
    int m_dontTranslatePositive;
    int m_componentsIntoOneFile;
    int m_checkForInterferences;
};
