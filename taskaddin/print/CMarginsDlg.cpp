// CMarginsDlg: loading, showing, enabling and saving the margins, header and footer of a print task.
#include "print/CMarginsDlg.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "print/PrintIds.h"
#include "print/PrintPageValues.h"

namespace {

// A group: its value, its member, its three radio buttons (indexes 0, 1, 2) and its edits.
struct ModeGroup {
    const wchar_t* valueName;
    // A pointer to member lets one loop reach the mode of whichever dialog object it runs on.
    int CMarginsDlg::*mode;
    int buttons[3];
    // The margins fill all four places; the header and footer have three edits and end in 0, which
    // EnableEdits skips.
    int edits[4];
};

struct FloatValue {
    const wchar_t* valueName;
    float CMarginsDlg::*member;
};

struct TextValue {
    const wchar_t* valueName;
    CString CMarginsDlg::*member;
};

}  // namespace

// The tables are members' views of the class, so they live beside it.
struct MarginsTables {
    // These tables drive loading, saving, clicks and enabling, so a value added to one is picked
    // up by the loops that walk it. The dialog names this struct as a friend, which is what lets
    // the tables point at its private members.
    static const ModeGroup Groups[3];
    static const FloatValue MarginsRead[4];
    static const FloatValue MarginsWritten[4];
    static const TextValue Texts[6];
};

// The button order within a row gives the mode numbers of PrintOptionMode: the third button means
// 2, the stored values.
const ModeGroup MarginsTables::Groups[3] = {
    {L"__printer_margintype", &CMarginsDlg::m_marginMode, {IDC_MARGINS_PRINTER, IDC_MARGINS_PROMPT, IDC_MARGINS_ALWAYS},
     {IDC_MARGIN_TOP, IDC_MARGIN_BOTTOM, IDC_MARGIN_LEFT, IDC_MARGIN_RIGHT}},
    {L"__printer_headertype", &CMarginsDlg::m_headerMode, {IDC_HEADER_NONE, IDC_HEADER_PROMPT, IDC_HEADER_ALWAYS},
     {IDC_HEADER_LEFT, IDC_HEADER_CENTER, IDC_HEADER_RIGHT, 0}},
    {L"__printer_footertype", &CMarginsDlg::m_footerMode, {IDC_FOOTER_NONE, IDC_FOOTER_PROMPT, IDC_FOOTER_ALWAYS},
     {IDC_FOOTER_LEFT, IDC_FOOTER_CENTER, IDC_FOOTER_RIGHT, 0}},
};
// The margins are read top, bottom, right, left and written top, bottom, left, right.
const FloatValue MarginsTables::MarginsRead[4] = {
    {L"__printer_margintop", &CMarginsDlg::m_top},
    {L"__printer_marginbottom", &CMarginsDlg::m_bottom},
    {L"__printer_marginright", &CMarginsDlg::m_right},
    {L"__printer_marginleft", &CMarginsDlg::m_left},
};
const FloatValue MarginsTables::MarginsWritten[4] = {
    {L"__printer_margintop", &CMarginsDlg::m_top},
    {L"__printer_marginbottom", &CMarginsDlg::m_bottom},
    {L"__printer_marginleft", &CMarginsDlg::m_left},
    {L"__printer_marginright", &CMarginsDlg::m_right},
};
const TextValue MarginsTables::Texts[6] = {
    {L"__printer_headerleft", &CMarginsDlg::m_headerLeft},
    {L"__printer_headercenter", &CMarginsDlg::m_headerCenter},
    {L"__printer_headerright", &CMarginsDlg::m_headerRight},
    {L"__printer_footerleft", &CMarginsDlg::m_footerLeft},
    {L"__printer_footercenter", &CMarginsDlg::m_footerCenter},
    {L"__printer_footerright", &CMarginsDlg::m_footerRight},
};

CMarginsDlg::CMarginsDlg(HWND parent) : CDialog(IDD_MARGINS, parent) {}

BOOL CMarginsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"MarginsDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    // All three modes start at 0, so a fresh page shows every edit disabled until a click or
    // LoadSettings changes a mode.
    EnableEdits();
    return TRUE;
}

void CMarginsDlg::DoDataExchange(CDataExchange* pDX)
{
    // Each group is given by its first button, and its member receives the position in the group,
    // the same number OnButtonClicked takes from the table.
    DDX_Radio(pDX, IDC_MARGINS_PRINTER, m_marginMode);
    DDX_Radio(pDX, IDC_HEADER_NONE, m_headerMode);
    DDX_Radio(pDX, IDC_FOOTER_NONE, m_footerMode);
    DDX_Text(pDX, IDC_MARGIN_TOP, m_top);
    DDX_Text(pDX, IDC_MARGIN_BOTTOM, m_bottom);
    DDX_Text(pDX, IDC_MARGIN_LEFT, m_left);
    DDX_Text(pDX, IDC_MARGIN_RIGHT, m_right);
    DDX_Text(pDX, IDC_HEADER_LEFT, m_headerLeft);
    DDX_Text(pDX, IDC_HEADER_CENTER, m_headerCenter);
    DDX_Text(pDX, IDC_HEADER_RIGHT, m_headerRight);
    DDX_Text(pDX, IDC_FOOTER_LEFT, m_footerLeft);
    DDX_Text(pDX, IDC_FOOTER_CENTER, m_footerCenter);
    DDX_Text(pDX, IDC_FOOTER_RIGHT, m_footerRight);
}

void CMarginsDlg::OnButtonClicked(int id)
{
    for (const ModeGroup& group : MarginsTables::Groups)
        for (int index = 0; index < 3; ++index)
            if (group.buttons[index] == id) {
                // A click on IDC_HEADER_ALWAYS matches the second group at index 2, so
                // m_headerMode becomes 2 and the three header edits open; the other groups keep
                // their modes. An id found in no group changes nothing.
                this->*group.mode = index;
                EnableEdits();
            }
}

void CMarginsDlg::EnableEdits()
{
    // Sets every edit from the current modes rather than toggling it, so it can be called at any
    // time and as often as needed.
    for (const ModeGroup& group : MarginsTables::Groups)
        for (int edit : group.edits)
            if (edit)
                ::EnableWindow(GetDlgItem(edit), this->*group.mode == PrintOptionAlways);
}

HRESULT CMarginsDlg::LoadSettings(IQorTaskProperties* properties)
{
    ScopedVariant value;
    HRESULT hr = S_OK;
    for (const ModeGroup& group : MarginsTables::Groups) {
        hr = ReadPageValue(properties, group.valueName, value);
        if (FAILED(hr))
            return hr;
        // A task that has no stored mode asks the user at launch, although a new page object
        // starts at 0.
        this->*group.mode = hr == S_OK ? TaskValueInteger(value.get()) : LONG{PrintOptionPrompt};
    }
    for (const FloatValue& margin : MarginsTables::MarginsRead) {
        hr = ReadPageValue(properties, margin.valueName, value);
        if (FAILED(hr))
            return hr;
        // An absent margin or text keeps what the member held, unlike an absent mode. If a later
        // read fails, the members read so far keep their new values.
        if (hr == S_OK)
            this->*margin.member = TaskValueFloat(value.get());
    }
    for (const TextValue& text : MarginsTables::Texts) {
        hr = ReadPageValue(properties, text.valueName, value);
        if (FAILED(hr))
            return hr;
        if (hr == S_OK)
            this->*text.member = TaskValueText(value.get()).c_str();
    }
    // The controls are refreshed only after all thirteen reads have succeeded.
    UpdateData(FALSE);
    // Loading changes the modes without a click, so the edits must be brought in line here as
    // well.
    EnableEdits();
    return hr;
}

HRESULT CMarginsDlg::SaveSettings(IQorTaskProperties* properties)
{
    HRESULT hr = S_OK;
    // Stops at the first failure and leaves the values already written in place. If the second
    // mode fails, the task holds the new margin mode beside its old header and footer settings.
    for (const ModeGroup& group : MarginsTables::Groups)
        if (FAILED(hr = WriteIntegerValue(properties, group.valueName, this->*group.mode)))
            return hr;
    for (const FloatValue& margin : MarginsTables::MarginsWritten)
        if (FAILED(hr = WriteFloatValue(properties, margin.valueName, this->*margin.member)))
            return hr;
    // Empty texts are written too, so clearing a header on the page also clears the one stored in
    // the task.
    for (const TextValue& text : MarginsTables::Texts)
        if (FAILED(hr = WriteTextValue(properties, text.valueName, this->*text.member)))
            return hr;
    return hr;
}
