// CScriptPageDlg: loading, showing, editing and saving a task's macro, its DRAVEX version and its kind.
#include "setup/CScriptPageDlg.h"
#include <comdef.h>
#include "AfxMessageBox.h"
#include "CComboBox.h"
#include "CMenu.h"
#include "CRichEditCtrl.h"
#include "ComOwners.h"
#include "Lexicon.h"
#include "MessageBoxSeam.h"
#include "TaskValues.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "macro/ScriptTemplates.h"
#include "setup/DravexVersions.h"
#include "setup/SetupPageIds.h"

namespace {

const wchar_t ScriptValueName[] = L"__script";
const wchar_t VersionValueName[] = L"__dv_version";
const wchar_t KindValueName[] = L"__type";

// Anchors: all four edges, and right and bottom.
const unsigned AllEdges = 15;
const unsigned RightAndBottom = 12;

// The entries of "Insert Macro >": the entry's text id (also its command) and the placeholder it inserts.
struct MacroEntry {
    int textId;
    const wchar_t* text;
    const wchar_t* placeholder;
};
const MacroEntry MacroEntries[] = {
    {23, L"Source File Name", L"<Filename>"},
    {24, L"Source File Extension", L"<Extension>"},
    {25, L"Configuration Name", L"<Configuration>"},
    {26, L"Source Folder Path", L"<Path>"},
    {27, L"Vault Root Folder Path", L"<VaultPath>"},
    {88, L"Task Instance GUID", L"<TaskInstanceGuid>"},
    {160, L"Source File Path", L"<Filepath>"},
};

CString TemplateOf(int kind)
{
    return LoadScriptTemplate(ScriptTemplateForKind(kind)).c_str();
}

// The text with each "\r\n" read as "\n": the rich edit gives its line ends back as "\r\n" and the templates have
// "\n", so a template saved untouched through the page still equals it.
std::wstring WithLineFeeds(const wchar_t* text)
{
    std::wstring lines;
    for (const wchar_t* c = text; *c; ++c)
        if (!(c[0] == L'\r' && c[1] == L'\n'))
            lines += *c;
    return lines;
}

}  // namespace

CScriptPageDlg::CScriptPageDlg(bool pageForm, int fallbackKind, HWND parent)
    : CDialog(pageForm ? IDD_SCRIPT_PAGE : IDD_SCRIPT_DIALOG, parent), m_pageForm(pageForm), m_taskKind(fallbackKind)
{
    AfxInitRichEdit2();
}

CScriptPageDlg::~CScriptPageDlg()
{
    if (m_icon)
        ::DestroyIcon(m_icon);
}

BOOL CScriptPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"ScriptPageDlg", true, L"", L"", L"");
    gvPopDefaultFile();

    CRichEditCtrl edit(GetDlgItem(IDC_SCRIPT_TEXT));
    edit.LimitText(static_cast<long>(edit.GetLimitText()) * 2);

    mvFixCtrl(IDC_SCRIPT_TEXT, AllEdges);
    for (int id : {IDC_SCRIPT_VERSION_LABEL, IDC_SCRIPT_VERSION, IDC_SCRIPT_KIND_LABEL, IDC_SCRIPT_KIND,
                   IDC_SCRIPT_INSERT_MACRO})
        mvFixCtrl(id, RightAndBottom);
    if (!m_pageForm)
        for (int id : {IDOK, IDCANCEL, IDHELP, IDC_SCRIPT_RESET})
            mvFixCtrl(id, RightAndBottom);

    const CString templateText = TemplateOf(m_taskKind);
    bool differs = false;
    if (m_script.IsEmpty())
        m_script = templateText;
    else
        differs = WithLineFeeds(m_script) != WithLineFeeds(templateText);
    edit.SetWindowText(m_script);
    if (!m_pageForm)
        mbEnableCtrl(IDC_SCRIPT_RESET, differs);
    edit.SetEventMask(edit.SetEventMask(0) | ENM_CHANGE);

    FillKindList();
    FillVersionList();

    m_icon = static_cast<HICON>(LoadVaultIcon(442, 1, 0x8000, 0, 0));
    if (m_icon) {
        SendMessage(WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_icon));
        SendMessage(WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(m_icon));
    }
    return TRUE;
}

void CScriptPageDlg::FillKindList()
{
    const struct {
        int textId;
        const wchar_t* text;
        int kind;
    } kinds[] = {{89, L"File Conversion", 1}, {90, L"Printing", 2}, {91, L"General", 3}};
    CComboBox list(GetDlgItem(IDC_SCRIPT_KIND));
    for (const auto& k : kinds) {
        const int index = list.AddString(AddInText(k.textId, k.text).c_str());
        list.SetItemData(index, static_cast<DWORD_PTR>(k.kind));
    }
    for (int i = 0; i < list.GetCount(); ++i)
        if (static_cast<int>(list.GetItemData(i)) == m_taskKind)
            list.SetCurSel(i);
}

void CScriptPageDlg::FillVersionList()
{
    CComboBox list(GetDlgItem(IDC_SCRIPT_VERSION));
    int selected = CB_ERR;
    for (const DravexVersionItem& item : DravexVersionItems(m_versionYear)) {
        const int index = list.AddString(item.text.c_str());
        list.SetItemData(index, static_cast<DWORD_PTR>(item.year));
        if (item.selected)
            selected = index;
    }
    // The sorted list moves earlier entries when a later one goes before them: select by data at the end.
    if (selected != CB_ERR) {
        for (int i = 0; i < list.GetCount(); ++i)
            if (static_cast<int>(list.GetItemData(i)) == m_versionYear)
                selected = i;
    }
    list.SetCurSel(selected == CB_ERR ? 0 : selected);
}

int CScriptPageDlg::SelectedKind() const
{
    const CComboBox list(GetDlgItem(IDC_SCRIPT_KIND));
    const int index = list.GetCurSel();
    return index == CB_ERR ? m_taskKind : static_cast<int>(list.GetItemData(index));
}

void CScriptPageDlg::TakeKindChange()
{
    const int kind = SelectedKind();
    if (kind == m_taskKind)
        return;
    SetDlgItemText(IDC_SCRIPT_TEXT, TemplateOf(kind));
    AfxMessageBox(AddInText(124, L"You must restart the task property dialog box in order to see the new user interface.")
                      .c_str(),
                  MB_OK | MB_ICONINFORMATION);
}

void CScriptPageDlg::CollectControls()
{
    m_script = GetDlgItemText(IDC_SCRIPT_TEXT);
    const CComboBox versions(GetDlgItem(IDC_SCRIPT_VERSION));
    const int version = versions.GetCurSel();
    if (version != CB_ERR)
        m_versionYear = static_cast<int>(versions.GetItemData(version));
    m_taskKind = SelectedKind();
}

void CScriptPageDlg::OnOK()
{
    TakeKindChange();
    CollectControls();
    mvDeInitialize();
    EndDialog(IDOK);
}

void CScriptPageDlg::OnCancel()
{
    mvDeInitialize();
    EndDialog(IDCANCEL);
}

void CScriptPageDlg::OnButtonClicked(int id)
{
    if (id == IDC_SCRIPT_INSERT_MACRO)
        InsertMacro();
    else if (id == IDC_SCRIPT_RESET)
        Reset();
}

void CScriptPageDlg::OnComboSelChange(int id)
{
    // The page form follows a change of kind at once; the modal form at OK.
    if (id == IDC_SCRIPT_KIND && m_pageForm)
        TakeKindChange();
}

void CScriptPageDlg::OnEditChange(int id)
{
    if (id == IDC_SCRIPT_TEXT && !m_pageForm)
        mbEnableCtrl(IDC_SCRIPT_RESET, true);
}

void CScriptPageDlg::OnSize(UINT, int, int)
{
    if (mbIsStrWndInitialized())
        mvUpdateFixedCtrls();
}

void CScriptPageDlg::InsertMacro()
{
    CMenu menu;
    if (!menu.CreatePopupMenu())
        return;
    for (const MacroEntry& entry : MacroEntries)
        menu.AppendMenu(MF_STRING, static_cast<UINT_PTR>(entry.textId), AddInText(entry.textId, entry.text).c_str());
    RECT button;
    ::GetWindowRect(GetDlgItem(IDC_SCRIPT_INSERT_MACRO), &button);
    const UINT chosen = menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_TOPALIGN | TPM_RETURNCMD, button.left, button.top, m_hWnd);
    for (const MacroEntry& entry : MacroEntries) {
        if (static_cast<UINT>(entry.textId) == chosen) {
            CRichEditCtrl edit(GetDlgItem(IDC_SCRIPT_TEXT));
            edit.ReplaceSel(entry.placeholder);
            edit.SetFocus();
        }
    }
}

void CScriptPageDlg::Reset()
{
    const std::wstring question =
        AddInText(127, L"Are you sure you want to discard any changes you have made to the script?");
    const std::wstring caption = AddInText(128, L"Reset");
    if (ShowMessageBox(m_hWnd, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_script = TemplateOf(SelectedKind());
    SetDlgItemText(IDC_SCRIPT_TEXT, m_script);
    mbEnableCtrl(IDC_SCRIPT_RESET, false);
}

HRESULT CScriptPageDlg::LoadSettings(IQorTaskProperties* properties)
{
    try {
        ScopedVariant value;
        HRESULT hr = properties->GetValue(ScopedBstr(ScriptValueName).get(), value.put());
        if (FAILED(hr))
            return hr;
        if (hr == S_OK)
            m_script = TaskValueText(value.get()).c_str();

        ScopedVariant version;
        hr = properties->GetValue(ScopedBstr(VersionValueName).get(), version.put());
        if (FAILED(hr))
            return hr;
        if (hr == S_OK)
            m_versionYear = TaskValueInteger(version.get());

        ScopedVariant kind;
        hr = properties->GetValue(ScopedBstr(KindValueName).get(), kind.put());
        if (FAILED(hr))
            return hr;
        if (hr == S_OK)
            m_taskKind = TaskValueInteger(kind.get());
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

HRESULT CScriptPageDlg::SaveSettings(IQorTaskProperties* properties)
{
    if (m_pageForm && ::IsWindow(m_hWnd))
        CollectControls();
    VARIANT value;
    VariantInit(&value);
    const ScopedBstr script(std::wstring(m_script.GetString(), m_script.GetLength()));
    value.vt = VT_BSTR;
    value.bstrVal = script.get();
    const HRESULT hr = properties->SetValue(ScopedBstr(ScriptValueName).get(), value);
    if (FAILED(hr))
        return hr;
    value.vt = VT_I4;
    value.lVal = m_versionYear;
    properties->SetValue(ScopedBstr(VersionValueName).get(), value);
    value.lVal = m_taskKind;
    properties->SetValue(ScopedBstr(KindValueName).get(), value);
    return hr;
}
