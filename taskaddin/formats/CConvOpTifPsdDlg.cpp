// CConvOpTifPsdDlg: the keys "TifImageType" and "TifCompressionScheme" on their combo boxes.
#include "formats/CConvOpTifPsdDlg.h"
#include "formats/FormatIds.h"

namespace {

// Edits two image settings through combo boxes whose item values, not row numbers or text ids, are
// what gets stored. The constructor sets defaults, BindSettings hands out the addresses of the two
// fields, OnInitDialog and UpdateControls show the fields, and OnComboSelChange writes a new
// selection back into them.
const ComboItem ImageTypeItems[] = {
    {48, L"Black & white (bilevel)", 0}, {49, L"RGB full color", 1}, {50, L"Gray scale", 2},
};
const ComboItem CompressionItems[] = {
    {51, L"Uncompressed", 0}, {52, L"Packbits", 1}, {53, L"Group 4 Fax", 2},
};

}  // namespace

CConvOpTifPsdDlg::CConvOpTifPsdDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_TIFPSD, task, caption, parent)
{
    SetDefaults();
}

void CConvOpTifPsdDlg::SetDefaults()
{
    // The defaults are item values: 1 is RGB full color and 0 is Uncompressed.
    m_imageType = 1;
    m_compressionScheme = 0;
}

void CConvOpTifPsdDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    // Without a reset the fields keep their present values when they are bound.
    if (reset)
        SetDefaults();
    bindings[L"TifImageType"] = MakeBinding(VT_I4, &m_imageType);
    bindings[L"TifCompressionScheme"] = MakeBinding(VT_I4, &m_compressionScheme);
}

void CConvOpTifPsdDlg::UpdateControls()
{
    SelectComboItemByData(IDC_TIF_IMAGE_TYPE, m_imageType);
    SelectComboItemByData(IDC_TIF_COMPRESSION, m_compressionScheme);
}

BOOL CConvOpTifPsdDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpTifPsdDlg");
    // The lists must be filled before UpdateControls can find an entry by its value.
    FillCombo(IDC_TIF_IMAGE_TYPE, ImageTypeItems, m_imageType);
    FillCombo(IDC_TIF_COMPRESSION, CompressionItems, m_compressionScheme);
    return TRUE;
}

void CConvOpTifPsdDlg::OnComboSelChange(int id)
{
    if (id == IDC_TIF_IMAGE_TYPE)
        m_imageType = SelectedComboData(id, m_imageType);
    else if (id == IDC_TIF_COMPRESSION)
        m_compressionScheme = SelectedComboData(id, m_compressionScheme);
}
