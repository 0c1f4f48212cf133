// CmdSetVar's texts of the variable types.
#include "commands/CmdSetVar.h"
#include "editors/CSetVariablesDlg.h"
#include "model/Action.h"
#include "model/Variable.h"
#include "VellText.h"

namespace {
struct TypeText {
    int type;
    int textId;
    const wchar_t* text;
};

const TypeText kTypeTexts[] = {
    {Variable::StaticString, 63, L"Static string"},
    {Variable::LoggedInUser, 62, L"Name of logged-in user"},
    {Variable::SelectedFileName, 61, L"Name of selected file(s)"},
    {Variable::SelectedFilePath, 60, L"Path to selected file(s)"},
    {Variable::CurrentFolderName, 59, L"Name of current folder"},
    {Variable::CurrentFolderPath, 101, L"Path to current folder"},
    {Variable::VaultRootPath, 110, L"Path to Velmar root folder"},
    {Variable::WorkflowState, 58, L"Selected file(s) current workflow state"},
    {Variable::CardValue, 57, L"Variable value from selected file(s) datacard"},
    {Variable::CreatorName, 56, L"Name of user who created selected file(s)"},
    {Variable::CurrentVersion, 55, L"Current version of selected file(s)"},
    {Variable::CurrentRevision, 54, L"Current revision of selected file(s)"},
    {Variable::CreationTime, 53, L"Time when selected file(s) was created"},
    {Variable::ModificationTime, 52, L"Time when selected file(s) was modified"},
    {Variable::EnvironmentValue, 51, L"Value of environment variable"},
    {Variable::RegistryValue, 50, L"Value of registry variable"},
    {Variable::RuntimeValue, 49, L"Runtime variable"},
    {Variable::SelectedFileDirectory, 114, L"Directory of selected file(s)"},
    {Variable::CurrentConfiguration, 138, L"Current configuration"},
    {Variable::VaultName, 155, L"Name of current vault"},
};
}

CmdSetVar::CmdSetVar(Action* owner) : Cmd(CmdSetVarType, owner)
{
    for (const TypeText& entry : kTypeTexts)
        typeTexts[entry.type] = TsText(entry.textId, entry.text);
}

bool CmdSetVar::Edit(HWND parent)
{
    if (!m_owner)
        return false;
    CSetVariablesDlg dialog(typeTexts, m_owner->variables, m_vault.Get(), parent);
    if (dialog.DoModal() != IDOK)
        return false;
    SetContent(TsText(64, L"Variables ..."));
    return true;
}
