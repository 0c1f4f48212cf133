// PrintUIMarginsDlg: loading, hiding and moving up the margins tab's parts, their enabling and their save.
#include "print/PrintUIMarginsDlg.h"
#include "AfxMessageBox.h"
#include "Lexicon.h"
#include "ThemeDialogTexture.h"
#include "VaultErrorText.h"
#include "print/PrintChoices.h"
#include "print/PrintIds.h"

namespace {

// Shows the margin, header and footer choices that the task leaves to the user, closes the gaps
// left by the others, and writes the choices back on a save. OnInitDialog puts the controls into
// these groups, lets the base class load the choices, and only then fixes the controls for
// resizing. The types read by LoadChoices decide what is shown and later what DoDataExchange
// saves, while the buttons decide what EnableGroups enables. The order of the values matters:
// loops run from HeaderBox to HeaderEdits, from FooterBox to FooterEdits and from HeaderBox to
// FooterEdits, so a group added inside such a range is hidden or moved with it.
enum Group {
    HeaderBox = 1,
    HeaderLabels,
    HeaderEdits,
    FooterBox,
    FooterLabels,
    FooterEdits,
    MarginLabels,
    MarginEdits,
};

const int TabTexture = 4;  // ETDT_USETABTEXTURE

struct Field {
    int id;
    const wchar_t* name;
};
// Pairs each edit with the name of its value in the task instance; load and save both go through
// these tables, so the two directions cannot use different names.
const Field MarginFields[] = {
    {IDC_PRINTUI_MARGIN_TOP, L"__printer_margintop"},
    {IDC_PRINTUI_MARGIN_BOTTOM, L"__printer_marginbottom"},
    {IDC_PRINTUI_MARGIN_LEFT, L"__printer_marginleft"},
    {IDC_PRINTUI_MARGIN_RIGHT, L"__printer_marginright"},
};
const Field HeaderFields[] = {
    {IDC_PRINTUI_HEADER_LEFT, L"__printer_headerleft"},
    {IDC_PRINTUI_HEADER_CENTER, L"__printer_headercenter"},
    {IDC_PRINTUI_HEADER_RIGHT, L"__printer_headerright"},
};
const Field FooterFields[] = {
    {IDC_PRINTUI_FOOTER_LEFT, L"__printer_footerleft"},
    {IDC_PRINTUI_FOOTER_CENTER, L"__printer_footercenter"},
    {IDC_PRINTUI_FOOTER_RIGHT, L"__printer_footerright"},
};

}  // namespace

BOOL PrintUIMarginsDlg::OnInitDialog()
{
    // Each way out of this method has to pop what is pushed here.
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"PrintUIMarginsDlg", false, L"", L"", L"");
    // A row is the group followed by up to three control ids; a 0 fills the unused place and ends
    // the inner loop.
    const int groups[][4] = {
        {HeaderBox, IDC_PRINTUI_HEADER_BOX, IDC_PRINTUI_HEADER_CUSTOM, 0},
        {HeaderLabels, IDC_PRINTUI_HEADER_LEFT_LABEL, IDC_PRINTUI_HEADER_CENTER_LABEL, IDC_PRINTUI_HEADER_RIGHT_LABEL},
        {HeaderEdits, IDC_PRINTUI_HEADER_LEFT, IDC_PRINTUI_HEADER_CENTER, IDC_PRINTUI_HEADER_RIGHT},
        {FooterBox, IDC_PRINTUI_FOOTER_BOX, IDC_PRINTUI_FOOTER_CUSTOM, 0},
        {FooterLabels, IDC_PRINTUI_FOOTER_LEFT_LABEL, IDC_PRINTUI_FOOTER_CENTER_LABEL, IDC_PRINTUI_FOOTER_RIGHT_LABEL},
        {FooterEdits, IDC_PRINTUI_FOOTER_LEFT, IDC_PRINTUI_FOOTER_CENTER, IDC_PRINTUI_FOOTER_RIGHT},
    };
    for (const auto& group : groups)
        for (int i = 1; i < 4 && group[i]; ++i)
            mvAddControl(group[0], group[i]);
    // This loop and the next one count through the ids, so the labels and the units must keep
    // consecutive numbers in the order top to right.
    for (int id = IDC_PRINTUI_MARGIN_TOP_LABEL; id <= IDC_PRINTUI_MARGIN_RIGHT_LABEL; ++id)
        mvAddControl(MarginLabels, id);
    for (int id = IDC_PRINTUI_MM_TOP; id <= IDC_PRINTUI_MM_RIGHT; ++id)
        mvAddControl(MarginEdits, id);
    for (const Field& field : MarginFields)
        mvAddControl(MarginEdits, field.id);

    // As in MFC, the base class runs the exchange in its load direction, which leads to
    // LoadChoices. The groups must be filled by then, because LoadChoices hides and moves whole
    // groups; the calls to mvFixCtrl come afterwards, when the controls stand at their final
    // places.
    const BOOL result = CDialog::OnInitDialog();
    EnableThemeDialogTextureIfPresent(m_hWnd, TabTexture);
    if (!m_instance) {
        EndDialog(IDCANCEL);
        gvPopDefaultFile();
        return result;
    }
    for (int id : {IDC_PRINTUI_MARGINS_BOX, IDC_PRINTUI_MARGINS_PRINTER, IDC_PRINTUI_MARGINS_CUSTOM,
                   IDC_PRINTUI_HEADER_BOX, IDC_PRINTUI_HEADER_CUSTOM, IDC_PRINTUI_FOOTER_CUSTOM})
        mvFixCtrl(id, 7);
    mvFixCtrl(IDC_PRINTUI_FOOTER_BOX, 15);
    for (int group : {MarginLabels, MarginEdits, HeaderLabels, HeaderEdits, FooterLabels})
        mvFixCtrl(group, 50);
    // The footer edits keep their distances to the top and the bottom: they grow with the footer box.
    mvFixCtrl(FooterEdits, 58);
    gvPopDefaultFile();
    return result;
}

void PrintUIMarginsDlg::LoadChoices()
{
    // All three tops are measured before anything moves. With tops of 10, 100 and 200 and both
    // margins and header hidden, the first move of -90 puts the footer at 110 and the second of
    // -100 puts it at 10, where the margins box was.
    const int marginsTop = moGetCtrlPos(IDC_PRINTUI_MARGINS_BOX).top;
    const int headerTop = moGetCtrlPos(IDC_PRINTUI_HEADER_BOX).top;
    const int footerTop = moGetCtrlPos(IDC_PRINTUI_FOOTER_BOX).top;

    m_marginType = ReadChoiceNumber(m_instance.Get(), L"__printer_margintype", 1);
    // Type 1 starts with the printer's margins selected, so the edits are filled but stay disabled
    // until the user picks the custom button.
    if (m_marginType == 1) {
        ::CheckRadioButton(m_hWnd, IDC_PRINTUI_MARGINS_PRINTER, IDC_PRINTUI_MARGINS_CUSTOM, IDC_PRINTUI_MARGINS_PRINTER);
        for (const Field& field : MarginFields) {
            const LONG value = ReadChoiceNumber(m_instance.Get(), field.name, -1);
            // A negative value leaves the edit as it is; the cast to an unsigned number would turn
            // -1 into a huge margin.
            if (value >= 0)
                ::SetDlgItemInt(m_hWnd, field.id, static_cast<UINT>(value), FALSE);
        }
    } else {
        for (int id : {IDC_PRINTUI_MARGINS_BOX, IDC_PRINTUI_MARGINS_PRINTER, IDC_PRINTUI_MARGINS_CUSTOM})
            mbShowCtrl(id, false);
        mvShowGroup(MarginLabels, SW_HIDE);
        mvShowGroup(MarginEdits, SW_HIDE);
        // The footer moves up together with the header, which keeps the distance between them for
        // the second move below.
        for (int group = HeaderBox; group <= FooterEdits; ++group)
            mvMoveGroup(group, 0, marginsTop - headerTop);
    }

    m_headerType = ReadChoiceNumber(m_instance.Get(), L"__printer_headertype", 1);
    if (m_headerType == 1) {
        ::CheckDlgButton(m_hWnd, IDC_PRINTUI_HEADER_CUSTOM, BST_UNCHECKED);
        for (const Field& field : HeaderFields)
            SetDlgItemText(field.id, ReadChoiceText(m_instance.Get(), field.name).c_str());
    } else {
        for (int group = HeaderBox; group <= HeaderEdits; ++group)
            mvShowGroup(group, SW_HIDE);
        for (int group = FooterBox; group <= FooterEdits; ++group)
            mvMoveGroup(group, 0, headerTop - footerTop);
    }

    m_footerType = ReadChoiceNumber(m_instance.Get(), L"__printer_footertype", 1);
    if (m_footerType == 1) {
        ::CheckDlgButton(m_hWnd, IDC_PRINTUI_FOOTER_CUSTOM, BST_UNCHECKED);
        for (const Field& field : FooterFields)
            SetDlgItemText(field.id, ReadChoiceText(m_instance.Get(), field.name).c_str());
    } else {
        for (int group = FooterBox; group <= FooterEdits; ++group)
            mvShowGroup(group, SW_HIDE);
    }
    // Needed at the end of the load as well, since the buttons were set by code here and not by a
    // click.
    EnableGroups();
}

void PrintUIMarginsDlg::OnButtonClicked(int id)
{
    if (id == IDC_PRINTUI_MARGINS_PRINTER || id == IDC_PRINTUI_MARGINS_CUSTOM || id == IDC_PRINTUI_HEADER_CUSTOM ||
        id == IDC_PRINTUI_FOOTER_CUSTOM)
        EnableGroups();
}

void PrintUIMarginsDlg::OnSize(UINT, int, int)
{
    mvUpdateFixedCtrls();
}

void PrintUIMarginsDlg::EnableGroups()
{
    // The state is read from the buttons each time, so the method can be called after a load or a
    // click without any argument.
    const bool margins = ::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_MARGINS_CUSTOM) == BST_CHECKED;
    mvEnableGroup(MarginEdits, margins);
    mvEnableGroup(MarginLabels, margins);
    const bool header = ::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_HEADER_CUSTOM) == BST_CHECKED;
    mvEnableGroup(HeaderEdits, header);
    mvEnableGroup(HeaderLabels, header);
    const bool footer = ::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_FOOTER_CUSTOM) == BST_CHECKED;
    mvEnableGroup(FooterEdits, footer);
    mvEnableGroup(FooterLabels, footer);
}

void PrintUIMarginsDlg::DoDataExchange(CDataExchange* pDX)
{
    if (!pDX->m_bSaveAndValidate) {
        LoadChoices();
        return;
    }
    // A part whose type was not 1 is hidden and its values are not written, which leaves the
    // task's own settings in the instance.
    if (m_marginType == 1) {
        if (::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_MARGINS_CUSTOM) == BST_CHECKED) {
            for (const Field& field : MarginFields)
                SaveNumber(pDX, field.id, field.name);
        } else {
            WriteChoiceNumber(m_instance.Get(), L"__printer_margintype", 0);
        }
    }
    // Header and footer are saved by the same steps: an unticked box writes type 0 and leaves the
    // texts alone, a ticked one writes type 2 and then the three texts.
    const struct {
        LONG type;
        int box;
        const wchar_t* typeName;
        const Field* fields;
    } parts[] = {
        {m_headerType, IDC_PRINTUI_HEADER_CUSTOM, L"__printer_headertype", HeaderFields},
        {m_footerType, IDC_PRINTUI_FOOTER_CUSTOM, L"__printer_footertype", FooterFields},
    };
    for (const auto& part : parts) {
        if (part.type != 1)
            continue;
        if (::IsDlgButtonChecked(m_hWnd, part.box) != BST_CHECKED) {
            WriteChoiceNumber(m_instance.Get(), part.typeName, 0);
            continue;
        }
        WriteChoiceNumber(m_instance.Get(), part.typeName, 2);
        // The table is reached through a plain pointer that no longer knows its length, so this
        // count must match the size of HeaderFields and FooterFields.
        for (int i = 0; i < 3; ++i)
            SaveText(pDX, part.fields[i].id, part.fields[i].name);
    }
}

void PrintUIMarginsDlg::SaveNumber(CDataExchange* pDX, int id, const wchar_t* name)
{
    // Names the control that Fail will focus, so it has to come before the write that may fail.
    pDX->PrepareEditCtrl(id);
    // GetDlgItemInt gives 0 for an empty edit, so a cleared margin is saved as 0.
    const UINT value = ::GetDlgItemInt(m_hWnd, id, nullptr, FALSE);
    const HRESULT hr = WriteChoiceNumber(m_instance.Get(), name, static_cast<LONG>(value));
    if (FAILED(hr)) {
        // The message comes before Fail, which in MFC leaves by an exception: the fields after
        // this one are not written, while those before it already are.
        AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(hr)), MB_OK);
        pDX->Fail();
    }
}

void PrintUIMarginsDlg::SaveText(CDataExchange* pDX, int id, const wchar_t* name)
{
    pDX->PrepareEditCtrl(id);
    const HRESULT hr = WriteChoiceText(m_instance.Get(), name, GetDlgItemText(id));
    if (FAILED(hr)) {
        AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(hr)), MB_OK);
        pDX->Fail();
    }
}
