// PrintUIMarginsDlg: the "Margins" tab of the print dialog: the task's margins, custom header and footer,
// each shown only when the task leaves it to the user.
#pragma once
#include <wrl/client.h>
#include "QorHost.h"
#include "StrWnd.h"
#include "print/CDllDlg.h"

class PrintUIMarginsDlg : public CDllDlg, public StrWnd {
public:
    PrintUIMarginsDlg() : CDllDlg(208, nullptr) {}

    // The instance the tab reads and writes; set before the tab is created.
    Microsoft::WRL::ComPtr<IQorTaskInstance> m_instance;

    // Fills the tab from the instance (the load direction of its exchange).
    void LoadChoices();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // Writes the edit's text or unsigned number; a failure is shown, focuses the edit and refuses the save.
    void SaveNumber(CDataExchange* pDX, int id, const wchar_t* name);
    void SaveText(CDataExchange* pDX, int id, const wchar_t* name);
    void EnableGroups();

    // The types as loaded: 1 leaves the part to the user.
    LONG m_marginType = 1;
    LONG m_headerType = 1;
    LONG m_footerType = 1;
};
