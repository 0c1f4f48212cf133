// CShellDlg: the two modes with their fields, the verb list and the command interpreter of the command line.
#include "editors/CShellDlg.h"
#include <shlobj.h>
#include <shlwapi.h>
#include "editors/EditorIds.h"
#include "CComboBox.h"

namespace {
const int kCommandLineFields[] = {IDC_SHELL_COMMAND_LINE, IDC_SHELL_COMMAND_LINE_MENU};
const int kShellCommandFields[] = {IDC_SHELL_VERB, IDC_SHELL_FILE, IDC_SHELL_FILE_MENU, IDC_SHELL_PARAMETERS,
                                   IDC_SHELL_PARAMETERS_MENU};
}  // namespace

CString CommandLineOf(const CString& parameters)
{
    const std::wstring text(parameters.GetString());
    if (text.size() >= 3 && text[0] == L'/' && (text[1] == L'c' || text[1] == L'C') && text[2] == L' ')
        return text.substr(3).c_str();
    return parameters;
}

CString CommandInterpreter()
{
    wchar_t path[MAX_PATH] = {};
    if (FAILED(::SHGetFolderPathW(nullptr, CSIDL_SYSTEM, nullptr, SHGFP_TYPE_CURRENT, path)) ||
        !::PathAppendW(path, L"Cmd.exe"))
        return L"Cmd.exe";
    return path;
}

CShellDlg::CShellDlg(const CString& verb, const CString& file, const CString& parameters, int halt, int mode,
                     Action* action, IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_SHELL, L"CShellDlg", true, action, vault, parent), m_verb(verb), m_file(file),
      m_parameters(parameters), m_halt(halt), m_mode(mode)
{
    AddMenuButton(IDC_SHELL_COMMAND_LINE_MENU, IDC_SHELL_COMMAND_LINE);
    AddMenuButton(IDC_SHELL_FILE_MENU, IDC_SHELL_FILE);
    AddMenuButton(IDC_SHELL_PARAMETERS_MENU, IDC_SHELL_PARAMETERS);
}

BOOL CShellDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    CComboBox verbs(GetDlgItem(IDC_SHELL_VERB));
    for (const wchar_t* verb : {L"open", L"edit", L"print", L"explore"})
        verbs.AddString(verb);
    const bool commandLine = m_mode == 1;
    ::CheckDlgButton(m_hWnd, commandLine ? IDC_SHELL_COMMAND_LINE_MODE : IDC_SHELL_COMMAND_MODE, BST_CHECKED);
    EnableMode(commandLine);
    if (commandLine) {
        SetDlgItemText(IDC_SHELL_COMMAND_LINE, CommandLineOf(m_parameters));
    } else {
        SetDlgItemText(IDC_SHELL_VERB, m_verb);
        SetDlgItemText(IDC_SHELL_FILE, m_file);
        SetDlgItemText(IDC_SHELL_PARAMETERS, m_parameters);
    }
    ::CheckDlgButton(m_hWnd, IDC_SHELL_HALT, m_halt ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void CShellDlg::EnableMode(bool commandLine)
{
    for (int id : kCommandLineFields)
        mbEnableCtrl(id, commandLine);
    for (int id : kShellCommandFields)
        mbEnableCtrl(id, !commandLine);
}

void CShellDlg::OnEditorButton(int id)
{
    // The two buttons are apart in the tab order, with the command line's fields between them: each clears the
    // other here.
    if (id != IDC_SHELL_COMMAND_LINE_MODE && id != IDC_SHELL_COMMAND_MODE)
        return;
    const bool commandLine = id == IDC_SHELL_COMMAND_LINE_MODE;
    ::CheckDlgButton(m_hWnd, IDC_SHELL_COMMAND_LINE_MODE, commandLine ? BST_CHECKED : BST_UNCHECKED);
    ::CheckDlgButton(m_hWnd, IDC_SHELL_COMMAND_MODE, commandLine ? BST_UNCHECKED : BST_CHECKED);
    EnableMode(commandLine);
}

void CShellDlg::OnOK()
{
    m_mode = ::IsDlgButtonChecked(m_hWnd, IDC_SHELL_COMMAND_LINE_MODE) == BST_CHECKED ? 1 : 0;
    if (m_mode == 1) {
        m_verb = L"Open";
        m_file = CommandInterpreter();
        m_parameters = L"/c ";
        m_parameters += GetDlgItemText(IDC_SHELL_COMMAND_LINE);
    } else {
        m_verb = GetDlgItemText(IDC_SHELL_VERB);
        m_file = GetDlgItemText(IDC_SHELL_FILE);
        m_parameters = GetDlgItemText(IDC_SHELL_PARAMETERS);
    }
    m_halt = ::IsDlgButtonChecked(m_hWnd, IDC_SHELL_HALT) == BST_CHECKED ? 1 : 0;
    EndDialog(IDOK);
}
