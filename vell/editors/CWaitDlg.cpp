// CWaitDlg: the sorted list of conditions and the label of the path that follows the choice.
#include "editors/CWaitDlg.h"
#include "commands/CmdWait.h"
#include "editors/EditorIds.h"
#include "CComboBox.h"
#include "VellText.h"

CWaitDlg::CWaitDlg(const CString& path, int condition, const std::map<int, CString>& conditionTexts, Action* action,
                   IQorVault* vault, HWND parent)
    : CCommandEditorDlg(IDD_WAIT, L"CWaitDlg", false, action, vault, parent), m_path(path), m_condition(condition),
      m_conditionTexts(conditionTexts)
{
    AddMenuButton(IDC_WAIT_PATH_MENU, IDC_WAIT_PATH);
}

BOOL CWaitDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    SetDlgItemText(IDC_WAIT_PATH, m_path);
    CComboBox conditions(GetDlgItem(IDC_WAIT_CONDITIONS));
    for (const auto& entry : m_conditionTexts)
        conditions.SetItemData(conditions.AddString(entry.second), static_cast<DWORD_PTR>(entry.first));
    if (m_condition == CmdWait::NotChosen && conditions.GetCount() > 0) {
        conditions.SetCurSel(0);
        m_condition = static_cast<int>(conditions.GetItemData(0));
    }
    for (int i = 0; i < conditions.GetCount(); ++i)
        if (static_cast<int>(conditions.GetItemData(i)) == m_condition)
            conditions.SetCurSel(i);
    ShowPathLabel();
    return TRUE;
}

void CWaitDlg::ShowPathLabel()
{
    SetDlgItemText(IDC_WAIT_PATH_LABEL, m_condition == CmdWait::RegistryValueSet
                                            ? TsText(91, L"Registry value:")
                                            : TsText(90, L"Filename:"));
}

void CWaitDlg::OnComboSelChange(int id)
{
    CComboBox conditions(GetDlgItem(IDC_WAIT_CONDITIONS));
    if (id != IDC_WAIT_CONDITIONS || conditions.GetCurSel() < 0)
        return;
    m_condition = static_cast<int>(conditions.GetItemData(conditions.GetCurSel()));
    ShowPathLabel();
}

void CWaitDlg::OnOK()
{
    m_path = GetDlgItemText(IDC_WAIT_PATH);
    EndDialog(IDOK);
}
