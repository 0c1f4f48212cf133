// CCommandEditorDlg: the Lexicon binding, the menu buttons and the variable picker of a command editor.
#include "editors/CCommandEditorDlg.h"

CCommandEditorDlg::CCommandEditorDlg(UINT templateId, const wchar_t* section, bool option, Action* action,
                                     IQorVault* vault, HWND parent)
    : CDialog(templateId, parent), m_action(action), m_vault(vault), m_section(section), m_option(option)
{
}

void CCommandEditorDlg::AddMenuButton(int buttonId, int targetId)
{
    m_menuButtons[buttonId] = std::make_unique<CMenuButton>(m_action, m_vault.Get(), targetId);
}

void CCommandEditorDlg::AddVariablePicker(int comboId, int buttonId, const CString& storedName)
{
    m_picker = std::make_unique<VariablePicker>(comboId, buttonId, storedName);
}

CString CCommandEditorDlg::PickedVariable() const
{
    return m_picker ? m_picker->Text(m_hWnd) : CString();
}

BOOL CCommandEditorDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, m_section, m_option, L"", L"", L"");
    for (auto& button : m_menuButtons)
        button.second->Attach(GetDlgItem(button.first));
    if (m_picker && m_action)
        m_picker->Fill(m_hWnd, *m_action);
    return TRUE;
}

void CCommandEditorDlg::OnButtonClicked(int id)
{
    const auto button = m_menuButtons.find(id);
    if (button != m_menuButtons.end())
        button->second->OnClicked();
    else if (m_picker && m_action && id == m_picker->ButtonId())
        m_picker->EditVariables(m_hWnd, *m_action, m_vault.Get());
    else
        OnEditorButton(id);
}
