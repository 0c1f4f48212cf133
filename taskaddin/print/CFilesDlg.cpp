// CFilesDlg: loading, showing and saving the files page of a print task, its log-folder browse and its macro
// settings.
#include "print/CFilesDlg.h"
#include <comdef.h>
#include <string>
#include "ComFailure.h"
#include "ComOwners.h"
#include "Lexicon.h"
#include "TaskKind.h"
#include "TaskValues.h"
#include "cad/AddInText.h"
#include "print/PrintIds.h"
#include "print/PrintPageValues.h"
#include "setup/CScriptPageDlg.h"
#include "setup/LogFolderBrowse.h"

using Microsoft::WRL::ComPtr;

namespace {

// Moves four task values between the task's properties and the page's controls, with the member
// variables in between. LoadSettings fills the members and then refreshes the controls, radio
// clicks update the members directly, and SaveSettings writes the members out. The window must
// exist before LoadSettings, because OnInitDialog supplies the log folder that stays when none is
// stored. The macro settings take a separate path: EditScript reads and saves them on its own,
// without waiting for SaveSettings.
const wchar_t ShowDialogValue[] = L"__printer_showprintdlg";
const wchar_t AutoSelectValue[] = L"__printer_autoselectrefstype";
const wchar_t RefVersionValue[] = L"__printer_refversiontype";
const wchar_t LogFolderValue[] = L"ErrorLogPath";

}  // namespace

CFilesDlg::CFilesDlg(IQorVault* vault, IQorTaskProperties* properties, HWND parent)
    : CDialog(IDD_FILES, parent), m_vault(vault), m_properties(properties)
{
    if (!properties)
        ThrowComError(E_POINTER, L"The files page needs the task's properties.");
}

BOOL CFilesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"FilesDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    // The default folder shows with the next load of the controls, at the end of LoadSettings.
    ScopedBstr name;
    m_properties->GetName(name.put());
    m_logFolder = DefaultLogFolder(TextOf(name.get())).c_str();
    return TRUE;
}

void CFilesDlg::DoDataExchange(CDataExchange* pDX)
{
    // Each DDX_Radio names the first button of its group, and the member holds the position within
    // the group, so the button order must agree with the arrays in OnButtonClicked.
    DDX_Check(pDX, IDC_FILES_SHOW_DIALOG, m_showDialog);
    DDX_Radio(pDX, IDC_FILES_REFS_NONE, m_autoSelectRefs);
    DDX_Radio(pDX, IDC_FILES_VERSION_BUILT, m_refVersion);
    DDX_Text(pDX, IDC_FILES_LOG_FOLDER, m_logFolder);
}

void CFilesDlg::OnButtonClicked(int id)
{
    // The position in each array is the number stored in the task, so the order must follow the
    // enumerations: the parts button sits at index 2, AutoSelectPartsAndAssemblies.
    const int refButtons[] = {IDC_FILES_REFS_NONE, IDC_FILES_REFS_DRAWINGS, IDC_FILES_REFS_PARTS, IDC_FILES_REFS_ALL};
    const int versionButtons[] = {IDC_FILES_VERSION_BUILT, IDC_FILES_VERSION_LATEST, IDC_FILES_VERSION_PROMPT};
    for (int index = 0; index < 4; ++index)
        if (refButtons[index] == id)
            m_autoSelectRefs = index;
    for (int index = 0; index < 3; ++index)
        if (versionButtons[index] == id)
            m_refVersion = index;
    if (id == IDC_FILES_BROWSE)
        BrowseLogFolder();
    else if (id == IDC_FILES_ADVANCED)
        EditScript();
}

void CFilesDlg::BrowseLogFolder()
{
    std::wstring folder;
    if (!BrowseVaultLogFolder(m_vault.Get(), m_hWnd, AddInText(6, L"Please select a folder:"), folder))
        return;
    m_logFolder = folder.c_str();
    UpdateData(FALSE);
}

void CFilesDlg::EditScript()
{
    CScriptPageDlg script(false, PrintTaskKind, m_hWnd);
    script.LoadSettings(m_properties.Get());
    // Any other way of closing the dialog drops its edits, as they live only in this local object.
    if (script.DoModal() == IDOK)
        script.SaveSettings(m_properties.Get());
}

HRESULT CFilesDlg::LoadSettings(IQorTaskProperties* properties)
{
    ScopedVariant value;
    // A read has three outcomes: a failure, S_OK with a value, or another success code for an
    // absent value. That is why S_OK is compared exactly below.
    HRESULT hr = ReadPageValue(properties, ShowDialogValue, value);
    if (FAILED(hr))
        return hr;
    m_showDialog = hr == S_OK ? TaskValueBooleanWord(value.get()) : TRUE;

    hr = ReadPageValue(properties, AutoSelectValue, value);
    if (FAILED(hr))
        return hr;
    // An absent value resets the member to the page's default here, whatever it held before.
    m_autoSelectRefs = hr == S_OK ? TaskValueInteger(value.get()) : LONG{AutoSelectDrawings};

    hr = ReadPageValue(properties, RefVersionValue, value);
    if (FAILED(hr))
        return hr;
    m_refVersion = hr == S_OK ? TaskValueInteger(value.get()) : LONG{RefVersionPrompt};

    hr = ReadPageValue(properties, LogFolderValue, value);
    if (FAILED(hr))
        return hr;
    // An absent folder leaves the member alone, which keeps the default set by OnInitDialog.
    if (hr == S_OK)
        m_logFolder = TaskValueText(value.get()).c_str();

    UpdateData(FALSE);
    // This may be a success code other than S_OK when no folder is stored, so a caller should test
    // it with FAILED.
    return hr;
}

HRESULT CFilesDlg::SaveSettings(IQorTaskProperties* properties)
{
    // Nothing is rolled back: if the third write fails, the first two values are already changed.
    HRESULT hr = WriteBooleanValue(properties, ShowDialogValue, m_showDialog != 0);
    if (FAILED(hr))
        return hr;
    hr = WriteIntegerValue(properties, AutoSelectValue, m_autoSelectRefs);
    if (FAILED(hr))
        return hr;
    hr = WriteIntegerValue(properties, RefVersionValue, m_refVersion);
    if (FAILED(hr))
        return hr;
    return WriteTextValue(properties, LogFolderValue, m_logFolder);
}
