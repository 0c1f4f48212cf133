// CConvOpVistrelDlg: the Vistrel export options: measuring, STL export, shaded data, bill of materials and
// motion studies.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpVistrelDlg final : public CConvOpDlg {
public:
    CConvOpVistrelDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    void SetDefaults();
    // The radios only with motion studies saved; the recalculation box only then and for the last
    // calculated configuration.
    void ApplyMotionStudyRule();

    int m_okayToMeasure;
    int m_allowExportOfSTL;
    int m_saveShadedData;
    int m_saveBOM;
    int m_saveMotionStudies;
    int m_saveMotionStudiesToAllConfs;
    int m_recalcMotionStudies;
};
