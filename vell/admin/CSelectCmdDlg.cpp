// CSelectCmdDlg: filling the list of command names and reading the chosen type.
#include "admin/CSelectCmdDlg.h"
#include "admin/AdminIds.h"
#include "admin/SelectableCommands.h"
#include "CComboBox.h"

CSelectCmdDlg::CSelectCmdDlg(HWND parent) : CDialog(IDD_SELECT_CMD, parent) {}

BOOL CSelectCmdDlg::OnInitDialog()
{
    mbInitStrWnd(m_hWnd, L"CSelectCmdDlg", false, L"", L"", L"");
    CDialog::OnInitDialog();
    CComboBox types(GetDlgItem(IDC_SELECT_TYPES));
    for (const SelectableCommand& entry : SelectableCommands()) {
        const int index = types.AddString(entry.name);
        types.SetItemData(index, static_cast<DWORD_PTR>(entry.type));
    }
    types.SetCurSel(0);
    return TRUE;
}

void CSelectCmdDlg::OnOK()
{
    CComboBox types(GetDlgItem(IDC_SELECT_TYPES));
    const int selected = types.GetCurSel();
    if (selected < 0)
        return;
    m_cmdType = static_cast<int>(types.GetItemData(selected));
    EndDialog(IDOK);
}
