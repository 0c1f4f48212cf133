// CSetVariablesDlg: the rows, the group of the selected row by type, the card variables, storing and the layout.
#include "editors/CSetVariablesDlg.h"
#include "admin/ListRows.h"
#include "admin/VariableRows.h"
#include "editors/EditorIds.h"
#include "model/Variable.h"
#include "CComboBox.h"
#include "DPIHelper.h"
#include "VellText.h"


namespace {
enum Column { NameColumn, TypeColumn, ValueColumn, ExtraColumn };
const int kBoxes[] = {IDC_VAR_NAME, IDC_VAR_TYPE, IDC_VAR_VALUE, IDC_VAR_EXTRA};
}

CSetVariablesDlg::CSetVariablesDlg(const std::map<int, CString>& typeTexts, VariableList& variables, IQorVault* vault,
                                   HWND parent)
    : CDialog(IDD_SET_VARIABLES, parent), m_typeTexts(typeTexts), m_variables(variables), m_vault(vault),
      m_menuButton(this, vault, IDC_VAR_VALUE)
{
}

CListCtrl CSetVariablesDlg::List() const
{
    return CListCtrl(GetDlgItem(IDC_VAR_LIST));
}

int CSetVariablesDlg::SelectedRow() const
{
    return FirstSelectedRow(List());
}

CString CSetVariablesDlg::TypeText(int type) const
{
    const auto text = m_typeTexts.find(type);
    return text == m_typeTexts.end() ? CString() : text->second;
}

void CSetVariablesDlg::EnableBoxes(bool enable)
{
    for (int id : kBoxes)
        mbEnableCtrl(id, enable);
}

BOOL CSetVariablesDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    mbInitStrWnd(m_hWnd, L"CSetVariablesDlg", false, L"", L"", L"");
    m_minimum.Remember(m_hWnd);
    m_menuButton.Attach(GetDlgItem(IDC_VAR_MENU));
    FillCardVariables();
    mbShowCtrl(IDC_VAR_CARD, false);
    mbShowCtrl(IDC_VAR_MENU, false);
    CListCtrl list = List();
    SetUpReport(list, {{TsText(79, L"Name"), 100}, {TsText(80, L"Type"), 150}, {TsText(81, L"Value"), 170},
                       {TsText(82, L"Extra"), 0}});
    int row = 0;
    for (const VariableRow& variable : VariableRowsOf(m_variables))
        InsertRow(list, row++, {variable.name, TypeText(variable.type), variable.value, variable.extra},
                  static_cast<DWORD_PTR>(variable.type));
    CComboBox types(GetDlgItem(IDC_VAR_TYPE));
    for (const auto& entry : m_typeTexts)
        types.SetItemData(types.AddString(entry.second), static_cast<DWORD_PTR>(entry.first));
    EnableBoxes(false);
    SetDlgItemText(IDC_VAR_VALUE_LABEL, L"");
    SetDlgItemText(IDC_VAR_EXTRA_LABEL, L"");
    PostLayout(m_hWnd);
    return TRUE;
}

void CSetVariablesDlg::FillCardVariables()
{
    ComPtr<IQorVariableMgr> manager;
    if (!m_vault || FAILED(m_vault->QueryInterface(__uuidof(IQorVariableMgr), reinterpret_cast<void**>(manager.ReleaseAndGetAddressOf()))) ||
        !manager)
        return;
    CComboBox box(GetDlgItem(IDC_VAR_CARD));
    ComPtr<IQorPosition> position;
    if (FAILED(manager->GetFirstVariablePosition(&position)))
        return;
    while (!PositionAtEnd(position.Get())) {
        ComPtr<IQorVariable> variable;
        _bstr_t name;
        if (FAILED(manager->GetNextVariable(position.Get(), &variable)) || !variable ||
            FAILED(variable->GetName(name.GetAddress())))
            return;
        box.AddString(name.length() ? static_cast<const wchar_t*>(name) : L"");
    }
}

void CSetVariablesDlg::WriteCell(int row, int column, const CString& text)
{
    m_writingRow = true;
    List().SetItemText(row, column, text);
    m_writingRow = false;
}

void CSetVariablesDlg::OnButtonClicked(int id)
{
    if (id == IDC_VAR_ADD)
        OnAdd();
    else if (id == IDC_VAR_REMOVE)
        OnRemove();
    else if (id == IDC_VAR_MENU)
        m_menuButton.OnClicked();
}

void CSetVariablesDlg::OnComboSelChange(int id)
{
    if (id == IDC_VAR_TYPE)
        OnTypeChanged();
    else if (id == IDC_VAR_CARD)
        OnCardVariableChanged();
}

void CSetVariablesDlg::OnEditChange(int id)
{
    if (m_updatingControls)
        return;
    const int column = id == IDC_VAR_NAME ? NameColumn : id == IDC_VAR_VALUE ? ValueColumn
                                                       : id == IDC_VAR_EXTRA ? ExtraColumn : -1;
    const int row = SelectedRow();
    if (column < 0 || row < 0)
        return;
    WriteCell(row, column, CutToVariableText(GetDlgItemText(id)));
}

bool CSetVariablesDlg::OnNotify(const NMHDR& header, LRESULT&)
{
    if (header.idFrom == IDC_VAR_LIST && header.code == LVN_ITEMCHANGED && !m_writingRow)
        OnRowChanged();
    return false;
}

void CSetVariablesDlg::OnRowChanged()
{
    m_updatingControls = true;
    CListCtrl list = List();
    const int row = SelectedRow();
    CComboBox types(GetDlgItem(IDC_VAR_TYPE));
    if (row < 0) {
        types.SetCurSel(-1);
        EnableBoxes(false);
        SetDlgItemText(IDC_VAR_NAME, L"");
        SetDlgItemText(IDC_VAR_VALUE, L"");
        SetDlgItemText(IDC_VAR_VALUE_LABEL, L"");
        SetDlgItemText(IDC_VAR_EXTRA_LABEL, L"");
    } else {
        EnableBoxes(true);
        SetDlgItemText(IDC_VAR_NAME, list.GetItemText(row, NameColumn));
        const int type = static_cast<int>(list.GetItemData(row));
        int entry = -1;
        for (int i = 0; i < types.GetCount() && entry < 0; ++i)
            if (static_cast<int>(types.GetItemData(i)) == type)
                entry = i;
        types.SetCurSel(entry);
        const CString value = list.GetItemText(row, ValueColumn);
        if (type == Variable::CardValue) {
            // The search begins after the first entry and comes round to it last.
            CComboBox card(GetDlgItem(IDC_VAR_CARD));
            card.SetCurSel(static_cast<int>(card.SendMessage(CB_FINDSTRING, 0, reinterpret_cast<LPARAM>(value.GetString()))));
        }
        SetDlgItemText(IDC_VAR_VALUE, value);
        SetDlgItemText(IDC_VAR_EXTRA, list.GetItemText(row, ExtraColumn));
        ApplyType(type, row);
    }
    m_updatingControls = false;
}

void CSetVariablesDlg::OnTypeChanged()
{
    if (m_updatingControls)
        return;
    const int row = SelectedRow();
    CComboBox types(GetDlgItem(IDC_VAR_TYPE));
    const int entry = types.GetCurSel();
    if (row < 0 || entry < 0)
        return;
    const int type = static_cast<int>(types.GetItemData(entry));
    m_writingRow = true;
    List().SetItemData(row, static_cast<DWORD_PTR>(type));
    m_writingRow = false;
    WriteCell(row, TypeColumn, TypeText(type));
    ApplyType(type, row);
}

void CSetVariablesDlg::OnCardVariableChanged()
{
    if (m_updatingControls)
        return;
    const int row = SelectedRow();
    CComboBox card(GetDlgItem(IDC_VAR_CARD));
    if (row >= 0 && card.GetCurSel() >= 0)
        WriteCell(row, ValueColumn, card.GetLBText(card.GetCurSel()));
}

void CSetVariablesDlg::ApplyType(int type, int row)
{
    const bool card = type == Variable::CardValue;
    const bool valued = card || type == Variable::StaticString || type == Variable::EnvironmentValue ||
                        type == Variable::RegistryValue;
    CString label;
    if (type == Variable::StaticString)
        label = TsText(86, L"Value :");
    else if (card)
        label = TsText(89, L"Data card variable :");
    else if (type == Variable::EnvironmentValue)
        label = TsText(87, L"Environment variable :");
    else if (type == Variable::RegistryValue)
        label = TsText(88, L"Registry variable :");
    SetDlgItemText(IDC_VAR_VALUE_LABEL, label);
    mbShowCtrl(IDC_VAR_VALUE, !card);
    mbShowCtrl(IDC_VAR_CARD, card);
    mbEnableCtrl(IDC_VAR_VALUE, valued);
    if (!valued) {
        const bool updating = m_updatingControls;
        m_updatingControls = true;
        SetDlgItemText(IDC_VAR_VALUE, L"");
        m_updatingControls = updating;
        if (row >= 0)
            WriteCell(row, ValueColumn, L"");
    }
    const bool menu = type == Variable::StaticString || type == Variable::EnvironmentValue;
    mbShowCtrl(IDC_VAR_MENU, menu);
    m_menuButton.SetMode(type == Variable::EnvironmentValue ? 1 : 0);
    SetDlgItemText(IDC_VAR_EXTRA_LABEL, card ? TsText(85, L"Configuration") : CString());
    mbEnableCtrl(IDC_VAR_EXTRA, card);
    Layout();
}

void CSetVariablesDlg::OnAdd()
{
    CListCtrl list = List();
    const int row = list.GetItemCount();
    InsertRow(list, row,
              {TsText(83, L"New variable"), TypeText(Variable::StaticString), TsText(84, L"New value"), L""},
              static_cast<DWORD_PTR>(Variable::StaticString));
    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    for (int id : {IDC_VAR_NAME, IDC_VAR_TYPE, IDC_VAR_VALUE})
        mbEnableCtrl(id, true);
}

void CSetVariablesDlg::OnRemove()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    List().DeleteItem(row);
    OnRowChanged();
}

bool CSetVariablesDlg::StoreVariables(bool check)
{
    CListCtrl list = List();
    std::vector<VariableRow> rows;
    for (int row = 0; row < list.GetItemCount(); ++row)
        rows.push_back({list.GetItemText(row, NameColumn), static_cast<int>(list.GetItemData(row)),
                        list.GetItemText(row, ValueColumn), list.GetItemText(row, ExtraColumn)});
    return ::StoreVariables(m_hWnd, rows, m_variables, check);
}

void CSetVariablesDlg::OnOK()
{
    if (StoreVariables(true))
        EndDialog(IDOK);
}

void CSetVariablesDlg::OnGetMinMaxInfo(MINMAXINFO& info)
{
    m_minimum.Apply(info);
}

void CSetVariablesDlg::OnSize(UINT, int, int)
{
    Layout();
}

void CSetVariablesDlg::Layout()
{
    if (!mbIsStrWndInitialized())
        return;
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    const int cx = client.right;
    const int cy = client.bottom;
    const CDPIHelper& dpi = *CDPIHelper::get();
    const int m = dpi.scaleX(10);
    const int inner = cx - dpi.scaleX(105);
    MoveToRight(*this, IDC_VAR_ADD, cx - m);
    MoveToRight(*this, IDC_VAR_REMOVE, cx - m);
    MoveToRight(*this, IDOK, cx - m, cy - dpi.scaleY(60));
    MoveToRight(*this, IDCANCEL, cx - m, cy - dpi.scaleY(35));
    MoveToRight(*this, IDHELP, cx - m, cy - dpi.scaleY(10));
    StretchTo(*this, IDC_VAR_LIST, cx - dpi.scaleX(95), cy - dpi.scaleY(10) - dpi.scaleY(190));
    RECT group = moGetCtrlPos(IDC_VAR_GROUP);
    group.top = cy - dpi.scaleY(180);
    group.bottom = cy - dpi.scaleY(10);
    group.right = cx - dpi.scaleX(95);
    mvSetCtrlPos(IDC_VAR_GROUP, group);
    int y = group.top + dpi.scaleY(20);
    MoveToTop(*this, IDC_VAR_NAME_LABEL, y);
    MoveToTop(*this, IDC_VAR_TYPE_LABEL, y);
    y += dpi.scaleY(17);
    MoveToTop(*this, IDC_VAR_NAME, y);
    MoveToTop(*this, IDC_VAR_TYPE, y);
    StretchTo(*this, IDC_VAR_TYPE, inner);
    y += dpi.scaleY(30);
    MoveToTop(*this, IDC_VAR_VALUE_LABEL, y);
    y += dpi.scaleY(17);
    const bool menuShown = ::IsWindowVisible(GetDlgItem(IDC_VAR_MENU)) != FALSE;
    MoveToTop(*this, IDC_VAR_VALUE, y);
    StretchTo(*this, IDC_VAR_VALUE, menuShown ? cx - dpi.scaleX(130) : inner);
    MoveToTop(*this, IDC_VAR_CARD, y);
    StretchTo(*this, IDC_VAR_CARD, inner);
    MoveToTop(*this, IDC_VAR_MENU, y);
    MoveToRight(*this, IDC_VAR_MENU, inner);
    y += dpi.scaleY(30);
    MoveToTop(*this, IDC_VAR_EXTRA_LABEL, y);
    MoveToTop(*this, IDC_VAR_EXTRA, y + dpi.scaleY(17));
    StretchTo(*this, IDC_VAR_EXTRA, inner);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
}
