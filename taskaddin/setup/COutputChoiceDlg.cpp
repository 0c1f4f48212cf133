// COutputChoiceDlg: the configurations and sheets choices of a conversion, shown, loaded and saved.
#include "setup/COutputChoiceDlg.h"
#include "CButton.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "cad/AddInText.h"
#include "formats/OutputFormats.h"
#include "setup/SetupPageIds.h"

namespace {

// The control groups: the to-output choice with its name, and the multi-output choice with its box.
const int OutputGroup = 1;
const int MultiGroup = 2;

const int AllowBit = 1;
const int AllChoice = 2;
const int LastActiveChoice = 4;
const int NamedChoice = 8;
const int OneFile = 2;
const int EachFile = 4;

const OutputChoiceForm ConfsForm = {IDD_CONFS_TEMPLATE, L"ConfsTemplateDlg", L"OutputConfs", L"NamedConf",
                                    L"FileConfs", AllowsMultiConfiguration};
const OutputChoiceForm SheetsForm = {IDD_SHEETS_TEMPLATE, L"SheetsTemplateDlg", L"OutputSheets", L"NamedSheet",
                                     L"FileSheets", AllowsMultiSheet};

}  // namespace

CConfsTemplateDlg::CConfsTemplateDlg(bool pageMode, HWND parent) : COutputChoiceDlg(ConfsForm, pageMode, parent) {}

CSheetsTemplateDlg::CSheetsTemplateDlg(bool pageMode, HWND parent) : COutputChoiceDlg(SheetsForm, pageMode, parent)
{
}

COutputChoiceDlg::COutputChoiceDlg(const OutputChoiceForm& form, bool pageMode, HWND parent)
    : CDialog(form.templateId, parent), m_form(form), m_pageMode(pageMode)
{
}

BOOL COutputChoiceDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, m_form.section, true, L"", L"", L"");
    gvPopDefaultFile();
    for (int id : {IDC_CHOICE_ALL, IDC_CHOICE_LAST_ACTIVE, IDC_CHOICE_NAMED, IDC_CHOICE_NAME, IDC_CHOICE_OUTPUT_GROUP})
        mvAddControl(OutputGroup, id);
    for (int id : {IDC_CHOICE_EACH_FILE, IDC_CHOICE_ONE_FILE, IDC_CHOICE_MULTI_ALLOW, IDC_CHOICE_MULTI_GROUP})
        mvAddControl(MultiGroup, id);
    Check(IDC_CHOICE_ALL, true);
    Check(IDC_CHOICE_EACH_FILE, true);
    SetDlgItemText(IDC_CHOICE_NAME, AddInText(54, L"Default").c_str());
    UpdateControls();
    return TRUE;
}

void COutputChoiceDlg::OnButtonClicked(int id)
{
    if (id == IDC_CHOICE_ALL || id == IDC_CHOICE_LAST_ACTIVE || id == IDC_CHOICE_NAMED)
        UpdateControls();
}

bool COutputChoiceDlg::IsChecked(int id) const
{
    return CButton(GetDlgItem(id)).GetCheck() == BST_CHECKED;
}

void COutputChoiceDlg::Check(int id, bool checked)
{
    CButton(GetDlgItem(id)).SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void COutputChoiceDlg::SetFormat(int formatCode)
{
    m_formatCode = formatCode;
    UpdateControls();
}

void COutputChoiceDlg::UpdateControls()
{
    mbEnableCtrl(IDC_CHOICE_NAME, IsChecked(IDC_CHOICE_NAMED));
    // At run time a multi-output choice that the administrator fixed stays hidden whatever the format.
    const bool multi = m_form.allowsMultiOutput(m_formatCode) && (!m_pageMode || m_multiMayChange);
    mvShowGroup(MultiGroup, multi ? SW_SHOW : SW_HIDE);
    if (!multi)
        return;
    mvEnableGroup(MultiGroup, !IsChecked(IDC_CHOICE_LAST_ACTIVE));
    if (m_pageMode)
        mbShowCtrl(IDC_CHOICE_MULTI_ALLOW, false);
}

void COutputChoiceDlg::LoadSettings(IUnknown* task)
{
    LONG output = 0;
    bool outputAllowed = true;
    if (GetTaskInteger(task, m_form.outputKey, output)) {
        const int chosen = (output & NamedChoice)        ? IDC_CHOICE_NAMED
                           : (output & LastActiveChoice) ? IDC_CHOICE_LAST_ACTIVE
                                                         : IDC_CHOICE_ALL;
        for (int id : {IDC_CHOICE_ALL, IDC_CHOICE_LAST_ACTIVE, IDC_CHOICE_NAMED})
            Check(id, id == chosen);
        outputAllowed = (output & AllowBit) != 0;
        std::wstring name;
        if ((output & NamedChoice) && GetTaskText(task, m_form.namedKey, name))
            SetDlgItemText(IDC_CHOICE_NAME, name.c_str());
    }
    Check(IDC_CHOICE_OUTPUT_ALLOW, outputAllowed);

    LONG file = 0;
    bool fileAllowed = true;
    if (GetTaskInteger(task, m_form.fileKey, file)) {
        Check(IDC_CHOICE_ONE_FILE, (file & OneFile) != 0);
        Check(IDC_CHOICE_EACH_FILE, (file & OneFile) == 0);
        fileAllowed = (file & AllowBit) != 0;
    }
    Check(IDC_CHOICE_MULTI_ALLOW, fileAllowed);

    if (m_pageMode) {
        m_outputMayChange = outputAllowed;
        m_multiMayChange = fileAllowed;
        HideFixedChoices();
    }
    UpdateControls();
}

void COutputChoiceDlg::HideFixedChoices()
{
    mbShowCtrl(IDC_CHOICE_OUTPUT_ALLOW, false);
    mbShowCtrl(IDC_CHOICE_MULTI_ALLOW, false);
    int freed = 0;
    if (!m_outputMayChange) {
        mvShowGroup(OutputGroup, SW_HIDE);
        freed = moGetCtrlPos(IDC_CHOICE_MULTI_GROUP).top - moGetCtrlPos(IDC_CHOICE_OUTPUT_GROUP).top;
        mvMoveGroup(MultiGroup, 0, -freed);
    }
    if (!m_multiMayChange) {
        mvShowGroup(MultiGroup, SW_HIDE);
        freed = moGetCtrlPos(IDC_CHOICE_MULTI_GROUP).bottom - moGetCtrlPos(IDC_CHOICE_OUTPUT_GROUP).bottom;
    }
    if (m_outputMayChange && m_multiMayChange)
        return;
    RECT page;
    ::GetWindowRect(m_hWnd, &page);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, page.right - page.left, page.bottom - page.top - (freed + 5),
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void COutputChoiceDlg::SaveSettings(IUnknown* task)
{
    const bool named = IsChecked(IDC_CHOICE_NAMED);
    const bool lastActive = IsChecked(IDC_CHOICE_LAST_ACTIVE);
    const int output = named ? NamedChoice : lastActive ? LastActiveChoice : AllChoice;
    SetTaskInteger(task, m_form.outputKey, output + (IsChecked(IDC_CHOICE_OUTPUT_ALLOW) ? AllowBit : 0));
    if (named)
        SetTaskText(task, m_form.namedKey, GetDlgItemText(IDC_CHOICE_NAME).GetString());
    // One file each wherever the choice does not apply: for the last active one, and for formats without it.
    const bool oneFile = !lastActive && m_form.allowsMultiOutput(m_formatCode) && IsChecked(IDC_CHOICE_ONE_FILE);
    SetTaskInteger(task, m_form.fileKey, (oneFile ? OneFile : EachFile) + (IsChecked(IDC_CHOICE_MULTI_ALLOW) ? AllowBit : 0));
}
