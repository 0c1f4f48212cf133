// COutputFileDetailsPageDlg: the two path templates with their examples and insert menus, the log-folder browse,
// the macro settings, and the task values of the page.
#include "setup/COutputFileDetailsPageDlg.h"
#include <comdef.h>
#include "CButton.h"
#include "CRichEditCtrl.h"
#include "ComOwners.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "cad/AddInText.h"
#include "print/PrintPageValues.h"
#include "run/UsedVariables.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/CScriptPageDlg.h"
#include "setup/LogFolderBrowse.h"
#include "setup/PathPatterns.h"
#include "setup/SetupPageIds.h"

namespace {

const wchar_t DefaultOutputPath[] = L"<Path>\\<Filename>_<Extension>_<Configuration>";

}  // namespace

COutputFileDetailsPageDlg::COutputFileDetailsPageDlg(IQorVaultExtended* vault, IQorTaskProperties* properties,
                                                     TaskKind kind, const CConversionSettingsPageDlg& conversionPage,
                                                     HWND parent)
    : CDialog(IDD_OUTPUT_FILE_DETAILS, parent), m_vault(vault), m_properties(properties), m_taskKind(kind),
      m_conversionPage(conversionPage)
{
    AfxInitRichEdit2();
}

void COutputFileDetailsPageDlg::DoDataExchange(CDataExchange* pDX)
{
    m_primaryEdit.mvDDX_Control(pDX, IDC_OUTPUT_PRIMARY_PATH);
    m_secondaryEdit.mvDDX_Control(pDX, IDC_OUTPUT_SECONDARY_PATH);
}

BOOL COutputFileDetailsPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"OutputFileDetailsPageDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    m_variableNames = OfferedVariableNames(m_vault.Get());
    RegisterPathPlaceholders(m_primaryEdit);
    m_primaryEdit.mvRegisterCallback(this);
    m_primaryEdit.mvSetText(DefaultOutputPath);
    RegisterPathPlaceholders(m_secondaryEdit);
    m_secondaryEdit.mvRegisterCallback(this);
    m_secondaryEdit.mvSetText(L"");
    RegisterVariablePatterns(m_primaryEdit, m_variableNames);
    RegisterVariablePatterns(m_secondaryEdit, m_variableNames);

    // Without a root nothing typed is rewritten; without a name the folder ends in "\".
    ScopedBstr root;
    if (m_vault && SUCCEEDED(m_vault->GetRootFolderPath(root.put())))
        m_rootPath = root.Text();
    ScopedBstr name;
    if (m_properties)
        m_properties->GetName(name.put());
    SetDlgItemText(IDC_OUTPUT_LOG_FOLDER, DefaultLogFolder(name.Text()).c_str());
    SelectReplace(true);
    Check(IDC_OUTPUT_PROMPT, true);
    RefreshPaths();
    return TRUE;
}

void COutputFileDetailsPageDlg::RefreshPaths()
{
    mvTextChanged(&m_primaryEdit);
    mvTextChanged(&m_secondaryEdit);
}

void COutputFileDetailsPageDlg::mvTextChanged(Blob* blob)
{
    const int example = blob == &m_primaryEdit ? IDC_OUTPUT_PRIMARY_EXAMPLE : IDC_OUTPUT_SECONDARY_EXAMPLE;
    try {
        SetDlgItemText(example, MakeOutputPathExample(*blob, m_vault.Get(), m_conversionPage).c_str());
    } catch (const _com_error&) {
        // The example keeps its last text; the edit is the user's either way.
    }
    ReplaceVaultRootPrefix(*blob, m_rootPath);
}

void COutputFileDetailsPageDlg::OnShowWindow(bool show, UINT)
{
    // The format may have changed on the conversion settings page meanwhile.
    if (show)
        RefreshPaths();
}

void COutputFileDetailsPageDlg::OnButtonClicked(int id)
{
    if (id == IDC_OUTPUT_PRIMARY_INSERT)
        m_primaryEdit.mbShowMenu(id, nullptr);
    else if (id == IDC_OUTPUT_SECONDARY_INSERT)
        m_secondaryEdit.mbShowMenu(id, nullptr);
    else if (id == IDC_OUTPUT_BROWSE)
        BrowseLogFolder();
    else if (id == IDC_OUTPUT_ADVANCED)
        EditScript();
}

void COutputFileDetailsPageDlg::BrowseLogFolder()
{
    std::wstring folder;
    if (BrowseVaultLogFolder(m_vault.Get(), m_hWnd, AddInText(6, L"Select a folder:"), folder))
        SetDlgItemText(IDC_OUTPUT_LOG_FOLDER, folder.c_str());
}

void COutputFileDetailsPageDlg::EditScript()
{
    // The kind a task without "__type" gets is this task's: OK must not turn it into another kind.
    CScriptPageDlg script(false, m_taskKind, m_hWnd);
    script.LoadSettings(m_properties.Get());
    if (script.DoModal() == IDOK)
        script.SaveSettings(m_properties.Get());
}

bool COutputFileDetailsPageDlg::IsChecked(int id) const
{
    return CButton(GetDlgItem(id)).GetCheck() == BST_CHECKED;
}

void COutputFileDetailsPageDlg::Check(int id, bool on)
{
    CButton(GetDlgItem(id)).SetCheck(on ? BST_CHECKED : BST_UNCHECKED);
}

void COutputFileDetailsPageDlg::SelectReplace(bool replace)
{
    Check(IDC_OUTPUT_REPLACE, replace);
    Check(IDC_OUTPUT_NEW_VERSION, !replace);
}

HRESULT COutputFileDetailsPageDlg::LoadSettings(IQorTaskProperties* properties)
{
    // Absent, or not reached after a failed read: on.
    bool replace = true;
    bool prompt = true;
    HRESULT hr = S_OK;
    try {
        ScopedVariant value;
        // Each read follows only a read that did not fail; true when it found the value.
        auto read = [&](const wchar_t* name) {
            if (FAILED(hr))
                return false;
            hr = ReadPageValue(properties, name, value);
            return hr == S_OK;
        };
        if (read(L"ErrorLogPath"))
            SetDlgItemText(IDC_OUTPUT_LOG_FOLDER, TaskValueText(value.get()).c_str());
        if (read(L"OutputPath"))
            m_primaryEdit.mvSetText(TaskValueText(value.get()).c_str());
        if (read(L"OutputPath2"))
            m_secondaryEdit.mvSetText(TaskValueText(value.get()).c_str());
        if (read(L"RefToSource"))
            Check(IDC_OUTPUT_REF_TO_SOURCE, TaskValueBoolean(value.get()));
        if (read(L"ReplaceOutput"))
            replace = TaskValueBoolean(value.get());
        if (read(L"PromptOutput"))
            prompt = TaskValueBoolean(value.get());
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    SelectReplace(replace);
    Check(IDC_OUTPUT_PROMPT, prompt);
    return hr;
}

HRESULT COutputFileDetailsPageDlg::SaveSettings(IQorTaskProperties* properties)
{
    try {
        const CString logFolder = GetDlgItemText(IDC_OUTPUT_LOG_FOLDER);
        const CString primary = m_primaryEdit.moGetText();
        const CString secondary = m_secondaryEdit.moGetText();
        m_usedVariables.clear();
        CollectUsedVariables(primary.GetString(), secondary.GetString(), m_variableNames, m_usedVariables);

        HRESULT hr = WriteTextValue(properties, L"ErrorLogPath", logFolder);
        if (SUCCEEDED(hr))
            hr = WriteTextValue(properties, L"OutputPath", primary);
        if (SUCCEEDED(hr))
            hr = WriteTextValue(properties, L"OutputPath2", secondary);
        if (SUCCEEDED(hr))
            hr = WriteBooleanValue(properties, L"RefToSource", IsChecked(IDC_OUTPUT_REF_TO_SOURCE));
        if (SUCCEEDED(hr))
            hr = WriteBooleanValue(properties, L"ReplaceOutput", IsChecked(IDC_OUTPUT_REPLACE));
        if (SUCCEEDED(hr))
            hr = WriteBooleanValue(properties, L"PromptOutput", IsChecked(IDC_OUTPUT_PROMPT));
        if (SUCCEEDED(hr))
            hr = WriteTextValue(properties, L"UsedVariables", JoinUsedVariables(m_usedVariables).c_str());
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
