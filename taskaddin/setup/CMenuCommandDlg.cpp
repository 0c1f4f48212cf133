// CMenuCommandDlg: loading, showing, validating and saving the task's menu command choice.
#include "setup/CMenuCommandDlg.h"
#include <cwctype>
#include "AfxMessageBox.h"
#include "ComOwners.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "TypedSafeArray.h"
#include "cad/AddInText.h"
#include "setup/SetupPageIds.h"

namespace {

const int MaxCaptionLength = 255;
const int MaxStatusTextLength = 1020;
const wchar_t DisplayValueName[] = L"__menucmd_display";

// The caption and status-bar text of a new task of the kind.
struct MenuCommandDefaults {
    int captionId;
    const wchar_t* caption;
    int statusId;
    const wchar_t* status;
};

MenuCommandDefaults DefaultsFor(TaskKind kind)
{
    switch (kind) {
    case ConvertTaskKind:
        return {136, L"Convert Files", 139, L"Converts DRAVEX files from one format to another"};
    case PrintTaskKind:
        return {137, L"Print Files", 140, L"Prints selected documents with DRAVEX"};
    default:
        return {138, L"Execute Script", 141, L"Executes script on selected documents"};
    }
}

bool IsBlank(const CString& text)
{
    for (const wchar_t* c = text; *c; ++c)
        if (!iswspace(*c))
            return false;
    return true;
}

}  // namespace

CMenuCommandDlg::CMenuCommandDlg(TaskKind kind, HWND parent) : CDialog(IDD_MENU_COMMAND, parent), m_taskKind(kind) {}

BOOL CMenuCommandDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"MenuCommandDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    EnableEdits();
    return TRUE;
}

void CMenuCommandDlg::DoDataExchange(CDataExchange* pDX)
{
    DDX_Check(pDX, IDC_MENUCMD_DISPLAY, m_display);
    DDX_Text(pDX, IDC_MENUCMD_CAPTION, m_caption);
    DDV_MaxChars(pDX, m_caption, MaxCaptionLength);
    DDX_Text(pDX, IDC_MENUCMD_STATUS, m_statusText);
    DDV_MaxChars(pDX, m_statusText, MaxStatusTextLength);
    if (pDX->m_bSaveAndValidate && m_display && IsBlank(m_caption)) {
        AfxMessageBox(AddInText(134, L"Please enter menu command.").c_str(), MB_OK | MB_ICONEXCLAMATION);
        pDX->PrepareEditCtrl(IDC_MENUCMD_CAPTION);
        pDX->Fail();
    }
}

void CMenuCommandDlg::OnButtonClicked(int id)
{
    if (id == IDC_MENUCMD_DISPLAY)
        EnableEdits();
}

void CMenuCommandDlg::EnableEdits()
{
    const BOOL ticked = ::IsDlgButtonChecked(m_hWnd, IDC_MENUCMD_DISPLAY) == BST_CHECKED;
    ::EnableWindow(GetDlgItem(IDC_MENUCMD_CAPTION), ticked);
    ::EnableWindow(GetDlgItem(IDC_MENUCMD_STATUS), ticked);
}

HRESULT CMenuCommandDlg::LoadSettings(IQorTaskProperties* properties)
{
    const ScopedBstr name(DisplayValueName);
    ScopedVariant display;
    HRESULT hr = properties->GetValue(name.get(), display.put());
    if (FAILED(hr))
        return hr;
    m_display = hr == S_FALSE ? m_taskKind <= PrintTaskKind : TaskValueBooleanWord(display.get());

    SAFEARRAY* received = nullptr;
    const HRESULT commandsResult = properties->GetMenuCommands(&received);
    if (FAILED(commandsResult))
        return commandsResult;
    TypedSafeArray<TaskMenuCommandRecord> commands(TypedSafeArray<TaskMenuCommandRecord>::Attach(), received, true);
    if (commands.Count() > 0) {
        // A record stands for itself: what it does not hold stays empty.
        if (commands[0].caption)
            m_caption = CString(commands[0].caption, static_cast<int>(SysStringLen(commands[0].caption)));
        if (commands[0].statusText)
            m_statusText = CString(commands[0].statusText, static_cast<int>(SysStringLen(commands[0].statusText)));
    } else {
        const MenuCommandDefaults defaults = DefaultsFor(m_taskKind);
        m_caption = AddInText(defaults.captionId, defaults.caption).c_str();
        m_statusText = AddInText(defaults.statusId, defaults.status).c_str();
    }

    UpdateData(FALSE);
    EnableEdits();
    return commandsResult;
}

HRESULT CMenuCommandDlg::SaveSettings(IQorTaskProperties* properties)
{
    if (!UpdateData(TRUE))
        return 1;
    const ScopedBstr name(DisplayValueName);
    VARIANT display;
    VariantInit(&display);
    display.vt = VT_BOOL;
    display.boolVal = m_display ? VARIANT_TRUE : VARIANT_FALSE;
    return properties->SetValue(name.get(), display);
}
