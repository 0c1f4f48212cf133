// CConvOpParasolidDlg: the options that the Parasolid text and binary formats share: version and flattening.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpParasolidDlg final : public CConvOpDlg {
public:
    CConvOpParasolidDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();

    int m_version;
    int m_flattenHierarchy;
};
