// CFilesDlg: the "Files" setup page of a print task: whether the print dialog shows at launch, which references
// it ticks, which version of them is printed, the error-log folder, and the task's macro settings.
#pragma once
#include <wrl/client.h>
#include "CDialog.h"
#include "QorHost.h"
#include "StrWnd.h"

// Which references the print dialog ticks by itself.
enum AutoSelectRefsType {
    AutoSelectNone = 0,
    AutoSelectDrawings = 1,
    AutoSelectPartsAndAssemblies = 2,
    AutoSelectAll = 3,
};

// Which version of a referenced file is printed.
enum RefVersionType {
    RefVersionAsBuilt = 0,
    RefVersionLatest = 1,
    RefVersionPrompt = 2,
};

class CFilesDlg : public CDialog, public StrWnd {
public:
    // The page (template 205) over the vault and the task properties, each held counted; made without a
    // parent and created on the host's window. Raises E_POINTER without task properties: its start-up
    // names the log folder after the task.
    CFilesDlg(IQorVault* vault, IQorTaskProperties* properties, HWND parent = nullptr);

    // Reads "__printer_showprintdlg" (absent: shown), "__printer_autoselectrefstype" (absent: 1),
    // "__printer_refversiontype" (absent: 2) and "ErrorLogPath" (absent: "\Logs\<task name>") in that order.
    // The first failed read is returned at once, without refreshing the controls; else the controls show
    // the members and the last read's result is returned. A value that cannot be converted raises.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the four values in the same order (BOOL as -1 or 0, I4, I4, BSTR), stopping at the first
    // failed write; the host's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    // Lets the user pick the log folder in the vault; it becomes the folder relative to the vault's root.
    void BrowseLogFolder();
    // The task's macro settings in the modal "Advanced Scripting Options", saved to the task on its OK.
    void EditScript();

    int m_showDialog = FALSE;
    int m_autoSelectRefs = AutoSelectNone;
    int m_refVersion = RefVersionAsBuilt;
    CString m_logFolder;
    Microsoft::WRL::ComPtr<IQorVault> m_vault;
    Microsoft::WRL::ComPtr<IQorTaskProperties> m_properties;
};
