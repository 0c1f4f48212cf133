// CConvOpPDFDlg: the keys "PdfInColor", "PdfEmbedFonts", "PdfHighQuality", "PdfPrintHeaderFooter" and
// "PdfUsePrinterLineWeights", each on its check box.
#include "formats/CConvOpPDFDlg.h"
#include "formats/FormatIds.h"

// Keeps five flags that move between the task and the check boxes without handling single clicks.
// The constructor sets the defaults, the base class overwrites them with stored values when the
// page opens, and the data exchange fills the boxes and reads them back at OK.
CConvOpPDFDlg::CConvOpPDFDlg(IUnknown* task, const CString& caption, HWND parent)
    : CConvOpDlg(IDD_CONVOP_PDF, task, caption, parent)
{
    SetDefaults();
}

void CConvOpPDFDlg::SetDefaults()
{
    m_inColor = 1;
    m_embedFonts = 1;
    m_highQuality = 0;
    m_printHeaderFooter = 0;
    m_usePrinterLineWeights = 1;
}

// Every key is VT_BOOL, so OnOK stores VARIANT_TRUE or VARIANT_FALSE for the 1 or 0 in the member.
void CConvOpPDFDlg::BindSettings(SettingBindingMap& bindings, bool reset)
{
    if (reset)
        SetDefaults();
    bindings[L"PdfInColor"] = MakeBinding(VT_BOOL, &m_inColor);
    bindings[L"PdfEmbedFonts"] = MakeBinding(VT_BOOL, &m_embedFonts);
    bindings[L"PdfHighQuality"] = MakeBinding(VT_BOOL, &m_highQuality);
    bindings[L"PdfPrintHeaderFooter"] = MakeBinding(VT_BOOL, &m_printHeaderFooter);
    bindings[L"PdfUsePrinterLineWeights"] = MakeBinding(VT_BOOL, &m_usePrinterLineWeights);
}

// The base call already fills the boxes, so only the page's texts remain to be set up.
BOOL CConvOpPDFDlg::OnInitDialog()
{
    CConvOpDlg::OnInitDialog();
    InitStrWnd(L"ConvOpPDFDlg");
    return TRUE;
}

void CConvOpPDFDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_PDF_IN_COLOR, m_inColor);
    DDX_Check(pDX, IDC_PDF_EMBED_FONTS, m_embedFonts);
    DDX_Check(pDX, IDC_PDF_HIGH_QUALITY, m_highQuality);
    DDX_Check(pDX, IDC_PDF_HEADER_FOOTER, m_printHeaderFooter);
    DDX_Check(pDX, IDC_PDF_LINE_WEIGHTS, m_usePrinterLineWeights);
}
