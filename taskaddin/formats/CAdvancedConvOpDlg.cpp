// CAdvancedConvOpDlg: the option page of a format code, its placement in the host, Reset All, OK, Cancel, Help and
// the silent store.
#include "formats/CAdvancedConvOpDlg.h"
#include <string>
#include "DPIHelper.h"
#include "Lexicon.h"
#include "cad/AddInText.h"
#include "formats/CConvOpACISDlg.h"
#include "formats/CConvOpIGESDlg.h"
#include "formats/CConvOpPDFDlg.h"
#include "formats/CConvOpParasolidDlg.h"
#include "formats/CConvOpSTEPDlg.h"
#include "formats/CConvOpSTLDlg.h"
#include "formats/CConvOpTifPsdDlg.h"
#include "formats/CConvOpVRMLDlg.h"
#include "formats/CConvOpVistrelDlg.h"
#include "formats/FormatIds.h"

namespace {

// Anchors: right and bottom, left and bottom.
const unsigned RightAndBottom = 4 | 8;
const unsigned LeftAndBottom = 1 | 8;
// The narrowest host at 96 dots per inch: room for its four buttons whatever the page.
const int MinimumWidth = 480;

// Formats that share an option page share its topic: both Parasolid codes give one name, and so do
// Photoshop and TIF. A code without a page falls back to the host's own topic.
const wchar_t* HelpTopic(OutputFormatCode formatCode)
{
    switch (formatCode) {
    case AcisFormat:
        return L"ConvOpACISDlg";
    case PdfFormat:
        return L"ConvOpPDFDlg";
    case PhotoshopFormat:
    case TifFormat:
        return L"ConvOpTifPsdDlg";
    case VistrelFormat:
        return L"ConvOpVistrelDlg";
    case IgesFormat:
        return L"ConvOpIGESDlg";
    case ParasolidFormat:
    case ParasolidBinaryFormat:
        return L"ConvOpParasolidDlg";
    case StepFormat:
        return L"ConvOpStepDlg";
    case StlFormat:
        return L"ConvOpSTLDlg";
    case VrmlFormat:
        return L"ConvOpVRMLDlg";
    default:
        return L"AdvancedConvOpDlg";
    }
}

// Text that is all white space, or empty, gives an empty string; past that test the search from
// the end must find a character. For " STEP " first is 1 and the last hit is 4, so 4 - 1 + 1 = 4
// characters are taken.
std::wstring Trimmed(const std::wstring& text)
{
    const size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    return text.substr(first, text.find_last_not_of(L" \t\r\n") - first + 1);
}

// The rectangle is in screen coordinates; FitPage uses only the differences between its edges, so
// the window's position has no effect there.
RECT WindowRect(HWND window)
{
    RECT rect = {};
    ::GetWindowRect(window, &rect);
    return rect;
}

}  // namespace

// Only keeps the arguments. The page is made later, by OnInitDialog or StoreFormatDefaults, so
// constructing the host reads and writes no task values.
CAdvancedConvOpDlg::CAdvancedConvOpDlg(IUnknown* task, OutputFormatCode formatCode, const CString& caption, HWND parent,
                                       bool hasWindow)
    : CDialog(IDD_ADVANCED_CONVOP, parent), m_formatCode(formatCode), m_task(task), m_caption(caption),
      m_hasWindow(hasWindow)
{
}

CAdvancedConvOpDlg::~CAdvancedConvOpDlg() = default;

// The page comes back with its default values set but without a window, and the caller owns it.
// Create must follow before it can be shown; the silent store leaves that out. A new format code
// needs its case here and its topic in HelpTopic.
std::unique_ptr<CConvOpDlg> CAdvancedConvOpDlg::CreateFormatPage()
{
    IUnknown* task = m_task.Get();
    switch (m_formatCode) {
    case AcisFormat:
        return std::make_unique<CConvOpACISDlg>(task, m_caption, m_hWnd);
    case PdfFormat:
        return std::make_unique<CConvOpPDFDlg>(task, m_caption, m_hWnd);
    case PhotoshopFormat:
    case TifFormat:
        return std::make_unique<CConvOpTifPsdDlg>(task, m_caption, m_hWnd);
    case VistrelFormat:
        return std::make_unique<CConvOpVistrelDlg>(task, m_caption, m_hWnd);
    case IgesFormat:
        return std::make_unique<CConvOpIGESDlg>(task, m_caption, m_hWnd);
    case ParasolidFormat:
    case ParasolidBinaryFormat:
        return std::make_unique<CConvOpParasolidDlg>(task, m_caption, m_hWnd);
    case StepFormat:
        return std::make_unique<CConvOpSTEPDlg>(task, m_caption, m_hWnd);
    case StlFormat:
        return std::make_unique<CConvOpSTLDlg>(task, m_caption, m_hWnd);
    case VrmlFormat:
        return std::make_unique<CConvOpVRMLDlg>(task, m_caption, m_hWnd);
    default:
        return nullptr;
    }
}

// Runs the page without ever creating its window, so LoadSettings and OnOK skip their control and
// closing steps. A task that holds only "StepVersion" = 214 ends up with "StepVersion" = 214 and
// "StepGeometry" = 0, the page's default.
void CAdvancedConvOpDlg::StoreFormatDefaults()
{
    m_page = CreateFormatPage();
    if (!m_page)
        return;
    m_page->LoadSettings(false);
    m_page->OnOK();
}

// A caption such as "IGES (*.igs)" gives the name "IGES"; without a "(" the whole caption is used,
// because substr accepts npos as its length. A title text without "%s" is shown unchanged.
CString CAdvancedConvOpDlg::Title() const
{
    const std::wstring caption = m_caption.GetString();
    const std::wstring name = Trimmed(caption.substr(0, caption.find(L'(')));
    std::wstring title = AddInText(22, L"Advanced Scripting Options (%s)");
    const size_t field = title.find(L"%s");
    if (field != std::wstring::npos)
        title.replace(field, 2, name);
    return title.c_str();
}

// The anchors are set before FitPage resizes the host, so that the resulting size message can move
// the buttons along with the edges. The default string file pushed here must be popped on every
// way out; the page pushes and pops its own inside Create.
BOOL CAdvancedConvOpDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(Title());

    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"AdvancedConvOpDlg", true, L"", L"", L"");
    for (int id : {IDOK, IDCANCEL, IDHELP})
        mvFixCtrl(id, RightAndBottom);
    mvFixCtrl(IDC_CONVOP_RESET_ALL, LeftAndBottom);

    m_page = CreateFormatPage();
    // Create runs the page's OnInitDialog, which loads the task's values, so the page is already
    // filled in when it is shown. A code without a page leaves the host at its template size.
    if (m_page && m_page->Create(m_hWnd)) {
        ::SetWindowPos(*m_page, nullptr, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        m_page->ShowWindow(SW_SHOW);
        FitPage();
    }
    gvPopDefaultFile();
    return TRUE;
}

// Keeps the margins around the frame by swapping the frame's size for the page's. With a host of
// 500 x 400, a frame of 460 x 300 and a page of 420 x 340, the result is 460 x 440, and the width
// is then raised to 480 at 96 dots per inch. The page must have its window by now.
void CAdvancedConvOpDlg::FitPage()
{
    const RECT host = WindowRect(m_hWnd);
    const RECT frame = WindowRect(GetDlgItem(IDC_CONVOP_FRAME));
    const RECT page = WindowRect(*m_page);
    int width = (host.right - host.left) - (frame.right - frame.left) + (page.right - page.left);
    const int height = (host.bottom - host.top) - (frame.bottom - frame.top) + (page.bottom - page.top);
    const int minimum = CDPIHelper::get()->scaleX(MinimumWidth);
    if (width < minimum)
        width = minimum;
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Windows can send a size message before OnInitDialog has set up StrWnd and its anchors, hence the
// test.
void CAdvancedConvOpDlg::OnSize(UINT, int, int)
{
    if (mbIsStrWndInitialized())
        mvUpdateFixedCtrls();
}

// Reset All changes only the page's members and controls. The task keeps its stored values until
// OK, so Cancel still undoes a reset.
void CAdvancedConvOpDlg::OnButtonClicked(int id)
{
    if (id == IDC_CONVOP_RESET_ALL && m_page)
        m_page->LoadSettings(true);
    else if (id == IDHELP)
        ShowHelp();
}

void CAdvancedConvOpDlg::ShowHelp() const
{
    StrWnd::mzbShowHelp(nullptr, HelpTopic(m_formatCode), L"DVTaskAddIn", 0);
}

// The page goes first, because its OnOK reads the controls and needs their windows alive. It shows
// a write failure itself and returns nothing, so the host closes with IDOK in either case.
void CAdvancedConvOpDlg::OnOK()
{
    if (m_page)
        m_page->OnOK();
    mvDeInitialize();
    EndDialog(IDOK);
}

// The page is not asked to store anything, so the task's values stay as they were when the dialog
// opened.
void CAdvancedConvOpDlg::OnCancel()
{
    mvDeInitialize();
    EndDialog(IDCANCEL);
}
