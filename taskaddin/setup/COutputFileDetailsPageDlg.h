// COutputFileDetailsPageDlg: the convert task's "Output File Details" setup page: the primary and secondary
// output path templates, whether the user may change the path at launch, the reference to the source, what
// happens to an existing output, the error-log folder and the task's macro settings.
#pragma once
#include <wrl/client.h>
#include <string>
#include <vector>
#include "CDialog.h"
#include "Markedit.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "TaskKind.h"

class CConversionSettingsPageDlg;

class COutputFileDetailsPageDlg : public CDialog, public BlobCallback, public StrWnd {
public:
    // The page (template 107) over the vault and the task properties, each held counted, for a task of the
    // kind; the examples follow the format chosen on the conversion settings page of the same setup, which
    // outlives this page. Made without a parent and created on the host's window.
    COutputFileDetailsPageDlg(IQorVaultExtended* vault, IQorTaskProperties* properties, TaskKind kind,
                              const CConversionSettingsPageDlg& conversionPage, HWND parent = nullptr);

    // Reads "ErrorLogPath", "OutputPath", "OutputPath2", "RefToSource", "ReplaceOutput" and "PromptOutput" in
    // that order into the controls; the first failed read ends the reading and is returned, the controls not
    // reached keep what they show, but "Replace exisiting files" and the prompt box are on unless read off.
    // Else the last read's result (S_FALSE when that value is absent).
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the six values in that order and then "UsedVariables" (the vault's variables the two templates
    // name, in the vault's order, joined by ","), stopping at the first failed write; the last write's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

    // A path edit's text changed: its example line follows it, and a typed vault root becomes "<VaultPath>".
    void mvTextChanged(Blob* blob) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnShowWindow(bool show, UINT status) override;

private:
    void RefreshPaths();
    void BrowseLogFolder();
    // The task's macro settings in the modal "Advanced Scripting Options", saved to the task on its OK.
    void EditScript();
    bool IsChecked(int id) const;
    void Check(int id, bool on);
    void SelectReplace(bool replace);

    Blob m_primaryEdit{0};
    Blob m_secondaryEdit{0};
    Microsoft::WRL::ComPtr<IQorVaultExtended> m_vault;
    Microsoft::WRL::ComPtr<IQorTaskProperties> m_properties;
    TaskKind m_taskKind;
    const CConversionSettingsPageDlg& m_conversionPage;
    std::wstring m_rootPath;
    std::vector<std::wstring> m_variableNames;
    std::vector<std::wstring> m_usedVariables;
};
