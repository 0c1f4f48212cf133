// CConvOpVRMLDlg: the VRML export options: unit and one file for the assembly.
#pragma once
#include "formats/CConvOpDlg.h"

class CConvOpVRMLDlg final : public CConvOpDlg {
public:
    CConvOpVRMLDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    void UpdateControls() override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnComboSelChange(int id) override;

private:
    // The values of a task that never stored these options (and what the silent store then writes) are
    // millimeters and separate files; "&Reset All" gives meters and one file.
    int m_unit = 0;
    int m_saveAssemblyAsOneFile = 0;
};
