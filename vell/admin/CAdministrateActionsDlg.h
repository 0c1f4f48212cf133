// CAdministrateActionsDlg: the list of a vault's actions, with adding, editing, removing, files and the clipboard.
#pragma once
#include "admin/ActionAdministration.h"
#include "CDialog.h"
#include "CListCtrl.h"
#include "QorPtr.h"
#include "StrWnd.h"

class CAdministrateActionsDlg : public CDialog, public StrWnd {
public:
    // The rows edit their list in place; the counter is theirs. Holds a reference on the vault, which
    // every action editor receives.
    CAdministrateActionsDlg(ActionAdministration& rows, IQorVault* vault, HWND parent);

protected:
    // Binds the Lexicon texts, lists the actions, enables Paste when the clipboard offers actions.
    BOOL OnInitDialog() override;
    // Destroys the actions marked deleted and closes with OK.
    void OnOK() override;
    void OnButtonClicked(int id) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

private:
    // Save, Copy, Edit and Remove are enabled while a row is selected.
    void OnClickList();
    void OnAdd();
    void OnEdit();
    void OnRemove();
    void OnSave();
    void OnLoad();
    void OnCopy();
    void OnPaste();

    CListCtrl List() const;
    void InsertActionRow(int row);
    // Appends the rows of actions imported after the rows shown.
    void ShowImportedRows();
    void EnableSelectionButtons(bool enable);

    ActionAdministration& m_rows;
    ComPtr<IQorVault> m_vault;
};
