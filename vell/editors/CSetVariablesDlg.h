// CSetVariablesDlg: the editor of an action's user variables: rows of name, type, value and extra.
#pragma once
#include <map>
#include "admin/DialogLayout.h"
#include "editors/CMenuButton.h"
#include "model/Action.h"
#include "CDialog.h"
#include "CListCtrl.h"
#include "QorPtr.h"
#include "StrWnd.h"

class CSetVariablesDlg : public CDialog, public StrWnd {
public:
    // The type texts by Variable::VariableType; the variables are written on OK (and by the "->" button).
    CSetVariablesDlg(const std::map<int, CString>& typeTexts, VariableList& variables, IQorVault* vault,
                     HWND parent);

    // Writes the rows into the variables; with check set, first refuses repeated and built-in names
    // (and then changes nothing). True when they were stored.
    bool StoreVariables(bool check);
    VariableList& Variables() { return m_variables; }

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;
    void OnEditChange(int id) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO& info) override;

private:
    void OnAdd();
    void OnRemove();
    void OnRowChanged();
    void OnTypeChanged();
    void OnCardVariableChanged();
    // Adapts the "Selected variable" group to the type of the row and lays it out again.
    void ApplyType(int type, int row);
    void FillCardVariables();
    void Layout();

    CListCtrl List() const;
    int SelectedRow() const;
    CString TypeText(int type) const;
    // Writes a column of the row without the change being taken for a new selection.
    void WriteCell(int row, int column, const CString& text);
    void EnableBoxes(bool enable);

    const std::map<int, CString>& m_typeTexts;
    VariableList& m_variables;
    ComPtr<IQorVault> m_vault;
    CMenuButton m_menuButton;
    bool m_updatingControls = false;
    bool m_writingRow = false;
    MinimumSize m_minimum{546, 475};
};
