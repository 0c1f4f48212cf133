// CConvOpPDFDlg: the Adobe PDF export options, five check boxes.
#pragma once
#include "formats/CConvOpDlg.h"

// Relies on the base class for loading and writing and adds only the flags, their keys and their
// check boxes.
class CConvOpPDFDlg final : public CConvOpDlg {
public:
    CConvOpPDFDlg(IUnknown* task, const CString& caption, HWND parent);

    void BindSettings(SettingBindingMap& bindings, bool reset) override;
    // Empty because the data exchange covers every control that shows a value, and no box enables
    // another.
    void UpdateControls() override {}

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void SetDefaults();

    int m_inColor;
    int m_embedFonts;
    int m_highQuality;
    int m_printHeaderFooter;
    int m_usePrinterLineWeights;
};
