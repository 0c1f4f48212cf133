// CAdministrateActionsDlg: the handlers of the actions list over its rows, the action files and the clipboard.
#include "admin/CAdministrateActionsDlg.h"
#include <cwchar>
#include "addin/DefaultStringFile.h"
#include "admin/AdminIds.h"
#include "admin/CEditActionDlg.h"
#include "admin/ListRows.h"
#include "store/ActionClipboard.h"
#include "store/ActionFile.h"
#include "CFileDialog.h"
#include "VellText.h"

namespace {
const wchar_t kExtension[] = L"acn";

// "Vell Actions (*.acn)|*.acn|All Files (*.*)|*.*||"
CString FileFilter()
{
    wchar_t filter[128];
    swprintf(filter, 128, L"%ls Actions (*.%ls)|*.%ls|All Files (*.*)|*.*||", L"Vell", kExtension, kExtension);
    return CString(filter);
}
}

CAdministrateActionsDlg::CAdministrateActionsDlg(ActionAdministration& rows, IQorVault* vault, HWND parent)
    : CDialog(IDD_ADMINISTRATE_ACTIONS, parent), m_rows(rows), m_vault(vault)
{
}

CListCtrl CAdministrateActionsDlg::List() const
{
    return CListCtrl(GetDlgItem(IDC_ACTIONS_LIST));
}

BOOL CAdministrateActionsDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    DefaultStringFile stringFile;
    mbInitStrWnd(m_hWnd, L"CAdministrateActionsDlg", true, L"", L"", L"");
    CListCtrl list = List();
    SetUpReport(list, {{TsText(79, L"Name"), 150}, {TsText(92, L"Description"), 400}});
    EnableSelectionButtons(false);
    for (int row = 0; row < static_cast<int>(m_rows.Rows().size()); ++row)
        InsertActionRow(row);
    mbEnableCtrl(IDC_ACTIONS_PASTE, ClipboardOffersActions());
    return TRUE;
}

void CAdministrateActionsDlg::InsertActionRow(int row)
{
    CListCtrl list = List();
    Action* action = m_rows.Rows().at(row);
    InsertRow(list, row, {action->GetName(), action->GetDescription()}, reinterpret_cast<DWORD_PTR>(action));
}

void CAdministrateActionsDlg::ShowImportedRows()
{
    CListCtrl list = List();
    for (int row = list.GetItemCount(); row < static_cast<int>(m_rows.Rows().size()); ++row)
        InsertActionRow(row);
}

void CAdministrateActionsDlg::EnableSelectionButtons(bool enable)
{
    for (int id : {IDC_ACTIONS_SAVE, IDC_ACTIONS_COPY, IDC_ACTIONS_EDIT, IDC_ACTIONS_REMOVE})
        mbEnableCtrl(id, enable);
}

void CAdministrateActionsDlg::OnButtonClicked(int id)
{
    switch (id) {
    case IDC_ACTIONS_ADD: OnAdd(); break;
    case IDC_ACTIONS_EDIT: OnEdit(); break;
    case IDC_ACTIONS_REMOVE: OnRemove(); break;
    case IDC_ACTIONS_LOAD: OnLoad(); break;
    case IDC_ACTIONS_SAVE: OnSave(); break;
    case IDC_ACTIONS_COPY: OnCopy(); break;
    case IDC_ACTIONS_PASTE: OnPaste(); break;
    default: break;
    }
}

bool CAdministrateActionsDlg::OnNotify(const NMHDR& header, LRESULT&)
{
    if (header.idFrom != IDC_ACTIONS_LIST)
        return false;
    if (header.code == NM_CLICK)
        OnClickList();
    else if (header.code == NM_DBLCLK)
        OnEdit();
    return false;
}

void CAdministrateActionsDlg::OnClickList()
{
    EnableSelectionButtons(List().GetSelectedCount() > 0);
}

void CAdministrateActionsDlg::OnAdd()
{
    std::unique_ptr<Action> action = m_rows.NewAction();
    CEditActionDlg editor(*action, true, m_vault.Get(), m_hWnd);
    if (editor.DoModal() != IDOK)
        return;  // the new action goes; its menu id stays used
    InsertActionRow(m_rows.Insert(FirstSelectedRow(List()), std::move(action)));
}

void CAdministrateActionsDlg::OnEdit()
{
    CListCtrl list = List();
    const int row = FirstSelectedRow(list);
    if (row < 0)
        return;
    Action& action = *m_rows.Rows().at(row);
    CEditActionDlg editor(action, false, m_vault.Get(), m_hWnd);
    if (editor.DoModal() == IDOK)
        action.modified = true;
    // A cancelled editor may have stored a name already.
    list.SetItemText(row, 0, action.GetName());
    list.SetItemText(row, 1, action.GetDescription());
}

void CAdministrateActionsDlg::OnRemove()
{
    CListCtrl list = List();
    const std::vector<int> selected = SelectedRows(list);
    if (selected.empty())
        return;
    m_rows.Remove(selected);
    for (auto row = selected.rbegin(); row != selected.rend(); ++row)
        list.DeleteItem(*row);
}

void CAdministrateActionsDlg::OnOK()
{
    m_rows.PurgeDeleted();
    EndDialog(IDOK);
}

void CAdministrateActionsDlg::OnSave()
{
    CFileDialog dialog(FALSE, kExtension, nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, FileFilter(), m_hWnd);
    if (dialog.DoModal() != IDOK)
        return;
    SaveActionFile(m_hWnd, dialog.GetPathName(), m_rows.ActionsOf(SelectedRows(List())));
}

void CAdministrateActionsDlg::OnLoad()
{
    CFileDialog dialog(TRUE, kExtension, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, FileFilter(), m_hWnd);
    if (dialog.DoModal() != IDOK)
        return;
    LoadActionFile(m_hWnd, dialog.GetPathName(), [this](std::unique_ptr<Action> action) {
        m_rows.ImportLoaded(std::move(action));
        ShowImportedRows();
    });
}

void CAdministrateActionsDlg::OnCopy()
{
    if (CopyActionsToClipboard(m_hWnd, m_rows.ActionsOf(SelectedRows(List()))))
        mbEnableCtrl(IDC_ACTIONS_PASTE, ClipboardOffersActions());
}

void CAdministrateActionsDlg::OnPaste()
{
    const PasteResult result = PasteActionsFromClipboard(m_hWnd, [this](std::unique_ptr<Action> action) {
        m_rows.ImportPasted(std::move(action));
        ShowImportedRows();
    });
    if (result == PasteResult::NoActions)
        mbEnableCtrl(IDC_ACTIONS_PASTE, false);
}
