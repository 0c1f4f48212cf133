// CConvOpTifPsdDlg: the image options that the TIF and the Adobe Photoshop formats share.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpTifPsdDlg final : public CConvOpDlg {
public:
    CConvOpTifPsdDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void OnComboSelChange(int id) override;

private:
    void SetDefaults();

    int m_imageType;
    int m_compressionScheme;
};
