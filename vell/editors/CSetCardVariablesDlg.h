// CSetCardVariablesDlg: the editor of the set-card-variables command: the item that gets the value, the card
// variable of the vault, the configurations and the value, the paths and the value in pattern edits with "->".
#pragma once
#include <memory>
#include "editors/CMenuButton.h"
#include "model/Action.h"
#include "CDialog.h"
#include "CList.h"
#include "ImageListXP.h"
#include "Markedit.h"
#include "QorPtr.h"
#include "StrWnd.h"

class CSetCardVariablesDlg : public CDialog, public StrWnd {
public:
    // The configurations are the command's own list, replaced on OK and left alone on Cancel; the action is
    // not owned.
    CSetCardVariablesDlg(int target, const CString& folderPath, const CString& filePath,
                         const CString& variableName, int variableType, const CString& value,
                         CList<CString>& configurations, Action* action, IQorVault* vault, HWND parent);

    // Fills the destination list with the vault's card variables, their types as item data; false, after a
    // message, when the listing did not complete (the items listed so far stay).
    bool FillDestinations();
    // The checks of OK and the storing of the destination and the configurations; false, after a message,
    // when the dialog must stay open.
    bool CheckAndStore();

    // Read after OK.
    int m_target;  // 0 the selected file, 1 a file with path, 2 a folder with path
    CString m_filePath;
    CString m_folderPath;
    CString m_variableName;
    int m_variableType;  // a QorVariableType; 0 when no destination is selected
    CString m_value;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnButtonClicked(int id) override;
    void OnOK() override;

private:
    // Enables the path edits and their "->" by the target; the disabled ones are emptied when emptyDisabled.
    void EnableByTarget(int target, bool emptyDisabled);
    void SelectStoredDestination();

    Blob m_filePathEdit{0};
    Blob m_folderPathEdit{0};
    Blob m_valueEdit{0};
    CMenuButton m_filePathMenu;
    CMenuButton m_folderPathMenu;
    CMenuButton m_valueMenu;
    ImageListXP m_images;
    ComPtr<IQorVault> m_vault;
    CList<CString>& m_configurations;
};
