// CEditActionDlg: the handlers of the action editor over its session, the condition dialogs and the layout.
#include "admin/CEditActionDlg.h"
#include "admin/AdminIds.h"
#include "admin/CAddCondDlg.h"
#include "admin/CLockCondDlg.h"
#include "admin/CSelectCmdDlg.h"
#include "admin/CStateCondDlg.h"
#include "admin/ListRows.h"
#include "commands/CmdSetVar.h"
#include "CButton.h"
#include "DPIHelper.h"
#include "VellText.h"

namespace {
// The check boxes of the triggers with their partners.
const int kPartners[][2] = {{IDC_MENU_COMMAND, IDC_MENU_TEXT},
                            {IDC_STATE_CHANGE, IDC_STATE_CONDITIONS},
                            {IDC_CHECK_OUT, IDC_CHECK_OUT_CONDITIONS},
                            {IDC_ADD, IDC_ADD_CONDITIONS}};
}

CEditActionDlg::CEditActionDlg(Action& action, bool isNew, IQorVault* vault, HWND parent)
    : CDialog(IDD_EDIT_ACTION, parent), m_action(action), m_vault(vault), m_session(action, isNew)
{
}

CListCtrl CEditActionDlg::List() const
{
    return CListCtrl(GetDlgItem(IDC_COMMANDS));
}

bool CEditActionDlg::IsChecked(int box) const
{
    return CButton(GetDlgItem(box)).GetCheck() == BST_CHECKED;
}

void CEditActionDlg::EnablePartner(int box, int partner)
{
    mbEnableCtrl(partner, IsChecked(box));
}

BOOL CEditActionDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, L"CEditActionDlg", true, L"", L"", L"");
    m_minimum.Remember(m_hWnd);
    CListCtrl list = List();
    SetUpReport(list, {{TsText(12, L"Type"), 150}, {TsText(13, L"Content"), 600}});

    const ActionFields fields = m_session.FieldsAtOpening();
    SetDlgItemText(IDC_ACTION_NAME, fields.name);
    SetDlgItemText(IDC_ACTION_DESCRIPTION, fields.description);
    SetDlgItemText(IDC_MENU_TEXT, fields.menuText);
    const bool checks[] = {fields.menuCommand, fields.stateChange, fields.checkOut, fields.add};
    for (int i = 0; i < 4; ++i) {
        CButton(GetDlgItem(kPartners[i][0])).SetCheck(checks[i] ? BST_CHECKED : BST_UNCHECKED);
        EnablePartner(kPartners[i][0], kPartners[i][1]);
    }
    for (int row = 0; row < static_cast<int>(m_session.Rows().size()); ++row)
        InsertCommandRow(row);
    for (int id : {IDC_COMMAND_REMOVE, IDC_COMMAND_EDIT, IDC_MOVE_UP, IDC_MOVE_DOWN})
        mbEnableCtrl(id, false);
    PostLayout(m_hWnd);
    return TRUE;
}

void CEditActionDlg::InsertCommandRow(int row)
{
    CListCtrl list = List();
    Cmd* command = m_session.Rows().at(row);
    InsertRow(list, row, {command->GetName(), command->GetContent()}, reinterpret_cast<DWORD_PTR>(command));
}

void CEditActionDlg::OnButtonClicked(int id)
{
    for (const auto& pair : kPartners)
        if (id == pair[0])
            EnablePartner(pair[0], pair[1]);
    switch (id) {
    case IDC_STATE_CONDITIONS: OnStateConditions(); break;
    case IDC_CHECK_OUT_CONDITIONS: OnCheckOutConditions(); break;
    case IDC_ADD_CONDITIONS: OnAddConditions(); break;
    case IDC_COMMAND_ADD: OnAddCommand(); break;
    case IDC_COMMAND_EDIT: OnEditCommand(); break;
    case IDC_COMMAND_REMOVE: OnRemoveCommand(); break;
    case IDC_MOVE_UP: MoveSelection(-1); break;
    case IDC_MOVE_DOWN: MoveSelection(+1); break;
    case IDC_VARIABLES: OnVariables(); break;
    default: break;
    }
}

bool CEditActionDlg::OnNotify(const NMHDR& header, LRESULT&)
{
    if (header.idFrom != IDC_COMMANDS)
        return false;
    if (header.code == NM_CLICK)
        OnClickList();
    else if (header.code == NM_DBLCLK)
        OnEditCommand();
    return false;
}

void CEditActionDlg::OnClickList()
{
    const std::vector<int> selected = SelectedRows(List());
    const bool contiguous = IsSelectionContiguous(selected);
    for (int id : {IDC_COMMAND_REMOVE, IDC_MOVE_UP, IDC_MOVE_DOWN})
        mbEnableCtrl(id, contiguous);
    mbEnableCtrl(IDC_COMMAND_EDIT, contiguous && selected.size() == 1);
}

void CEditActionDlg::OnAddCommand()
{
    CSelectCmdDlg picker(m_hWnd);
    if (picker.DoModal() != IDOK)
        return;
    std::unique_ptr<Cmd> command = CreateCmd(picker.GetCmdType(), &m_action);
    if (!command)
        return;
    command->SetVault(m_vault.Get());
    if (!command->Edit(m_hWnd))
        return;  // the new command is discarded
    InsertCommandRow(m_session.Insert(FirstSelectedRow(List()), std::move(command)));
}

void CEditActionDlg::OnEditCommand()
{
    CListCtrl list = List();
    const int row = FirstSelectedRow(list);
    if (row < 0)
        return;
    Cmd* command = m_session.Rows().at(row);
    command->SetVault(m_vault.Get());
    command->Edit(m_hWnd);
    list.SetItemText(row, 1, command->GetContent());
}

void CEditActionDlg::OnRemoveCommand()
{
    CListCtrl list = List();
    const std::vector<int> selected = SelectedRows(list);
    if (selected.empty())
        return;
    m_session.Remove(selected);
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        list.DeleteItem(*row);
}

void CEditActionDlg::MoveSelection(int direction)
{
    CListCtrl list = List();
    const std::vector<int> selected = SelectedRows(list);
    const std::vector<int> moved = m_session.MoveSelection(selected, direction);
    if (moved == selected)
        return;
    list.DeleteAllItems();
    for (int row = 0; row < static_cast<int>(m_session.Rows().size()); ++row)
        InsertCommandRow(row);
    for (int row : moved)
        list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.SetFocus();
}

void CEditActionDlg::OnVariables()
{
    CmdSetVar variables(&m_action);
    variables.SetVault(m_vault.Get());
    variables.Edit(m_hWnd);
}

void CEditActionDlg::OnStateConditions()
{
    CStateCondDlg dialog(m_action.statePattern, m_action.stateId, m_action.stateAfter, m_vault.Get(), m_hWnd);
    dialog.DoModal();
    m_action.statePattern = dialog.m_path;
    m_action.stateId = dialog.m_stateId;
    m_action.stateAfter = dialog.m_radio == 0;
}

void CEditActionDlg::OnCheckOutConditions()
{
    CLockCondDlg dialog(m_action.checkOutPattern, m_action.checkOutKind, m_action.checkOutAfter, m_hWnd);
    dialog.DoModal();
    m_action.checkOutPattern = dialog.m_path;
    m_action.checkOutKind = dialog.m_kind;
    m_action.checkOutAfter = dialog.m_radio == 0;
}

void CEditActionDlg::OnAddConditions()
{
    CAddCondDlg dialog(m_action.addPattern, m_action.addAfter, m_hWnd);
    dialog.DoModal();
    m_action.addPattern = dialog.m_path;
    m_action.addAfter = dialog.m_radio == 0;
}

void CEditActionDlg::OnOK()
{
    ActionFields fields;
    fields.name = GetDlgItemText(IDC_ACTION_NAME);
    fields.menuText = GetDlgItemText(IDC_MENU_TEXT);
    fields.description = GetDlgItemText(IDC_ACTION_DESCRIPTION);
    fields.menuCommand = IsChecked(IDC_MENU_COMMAND);
    fields.stateChange = IsChecked(IDC_STATE_CHANGE);
    fields.checkOut = IsChecked(IDC_CHECK_OUT);
    fields.add = IsChecked(IDC_ADD);
    if (m_session.Commit(m_hWnd, fields))
        EndDialog(IDOK);
}

void CEditActionDlg::OnGetMinMaxInfo(MINMAXINFO& info)
{
    m_minimum.Apply(info);
}

void CEditActionDlg::OnSize(UINT, int cx, int cy)
{
    if (!mbIsStrWndInitialized())
        return;
    const CDPIHelper& dpi = *CDPIHelper::get();
    const int m = dpi.scaleX(10);
    for (int id : {IDC_COMMAND_ADD, IDC_COMMAND_REMOVE, IDC_COMMAND_EDIT, IDC_MOVE_UP, IDC_MOVE_DOWN, IDC_VARIABLES})
        MoveToRight(*this, id, cx - m);
    MoveToRight(*this, IDOK, cx - m, cy - dpi.scaleY(60));
    MoveToRight(*this, IDCANCEL, cx - m, cy - dpi.scaleY(35));
    MoveToRight(*this, IDHELP, cx - m, cy - dpi.scaleY(10));
    StretchTo(*this, IDC_COMMANDS, cx - dpi.scaleX(95), cy - dpi.scaleY(10));
    for (int id : {IDC_ACTION_NAME, IDC_ACTION_DESCRIPTION, IDC_ACTIVATION_GROUP})
        StretchTo(*this, id, cx - m);
    StretchTo(*this, IDC_MENU_TEXT, cx - 2 * m);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
