// CConversionSettingsPageDlg: the "Conversion Settings" page of a convert task: the output format and its options,
// the output path (at run time), the configurations and sheets to output, the 3D PDF theme and views of
// assemblies and parts, and the version of referenced files; in setup it edits the task's settings, at launch it
// offers what the administrator left open to the user.
#pragma once
#include <wrl/client.h>
#include <string>
#include <vector>
#include "CDialog.h"
#include "CImageList.h"
#include "ImageListXP.h"
#include "Markedit.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "setup/CAsmTemplateDlg.h"
#include "setup/COutputChoiceDlg.h"

class CConversionSettingsPageDlg : public CDialog, public BlobCallback, public StrWnd {
public:
    // The page over the task object (setup: the task properties; run time, page mode true: the instance),
    // with its own references to the vault and the task; the caller creates its window from template 105
    // on the host's window. Run-time changes of format are told to the parent window (message 0x467).
    CConversionSettingsPageDlg(IQorVaultExtended* vault, IUnknown* task, bool pageMode, HWND parent);
    ~CConversionSettingsPageDlg() override;

    // Shows the stored settings; at run time (`selectedDocKinds` the kinds of the chosen files, 4 assembly,
    // 8 part, 16 other; 0 in setup) it hides what the user may not change. The first failed task-value call
    // stops the load and gives its code; what was shown before it stays. S_OK otherwise.
    HRESULT LoadSettings(IUnknown* task, int selectedDocKinds);
    // Stores the options of every format that has them (a format whose store fails is shown to the user and
    // skipped), the format's caption, the reference choice, at run time the output path and the variables it
    // uses, then the sheets, configurations, assembly and part pages. The first other failed call stops the
    // save and gives its code; values written before it stay.
    HRESULT SaveSettings(IUnknown* task);
    // After a run-time load: whether the user may change anything here.
    bool HasChangeableSettings() const;

    // The code and caption of the selected row of the format list; -1 and empty while none is selected.
    int SelectedFormatCode() const;
    std::wstring SelectedFormatCaption() const;

    // The path edit's text changed: the example line follows it, and a typed vault root becomes "<VaultPath>".
    void mvTextChanged(Blob* blob) override;

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;
    bool OnTabSelChanging(int id) override;
    void OnTabSelChange(int id) override;
    bool OnPrivateMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) override;
    void OnShowWindow(bool show, UINT status) override;

private:
    // The page's control groups, and the places on the page they are laid out in: groups 3 and 4 share one.
    enum Group { FormatGroup = 1, PathGroup, ConfTabsGroup, AsmTabsGroup, ReferencesGroup };
    enum Place { FormatPlace, PathPlace, TabsPlace, ReferencesPlace, PlaceCount };

    void FillFormatList();
    void BuildTabIcons();
    void CreateChildPages();
    void BuildGroups();
    // Shows or hides the group; once the page is initialised a place that empties is collapsed (the places
    // below move up by its height and the page shrinks) and one that fills again is expanded.
    void ShowGroup(int group, bool show);
    // The options button, the tabs and child pages of the format, and at run time the example line and the
    // parent's notice.
    void ChangeFormat();
    // Run time: the configuration and sheet tabs of what the user may change for the format.
    void RebuildConfTabs(int code);
    // The child page of the current configuration or sheet tab is shown, the other hidden.
    void ShowCurrentConfPage();
    bool IsSheetsTab(int index) const;
    // 3D PDF: group 4 and the child page of the current assembly or part tab, by what the selection holds and,
    // at run time, by what the user may change.
    void ShowAsmTabs();
    void ShowCurrentAsmPage();
    CTemplateViewsDlg& CurrentAsmPage();
    // Run time: only the tabs of the 3D PDF pages that the user may change and the selection needs.
    void PruneAsmTabs();
    void RemoveAsmTab(int image);
    // Before the assembly or part tab changes: true when the page being left publishes no views and the
    // user chooses to stay; otherwise that page is hidden.
    bool LeaveAsmTab();
    void ShowFormatOptions();
    // Every format's options, silently, with the stored values kept and the absent ones given their defaults.
    void StoreFormatDefaults();
    bool SelectionHolds(int kind) const { return (m_selectedDocKinds & kind) != 0; }
    void RefreshExample();
    void SelectRow(int index);
    bool IsChecked(int id) const;

    Blob m_pathEdit{0};
    CConfsTemplateDlg m_confsPage;
    CSheetsTemplateDlg m_sheetsPage;
    CAsmTemplateDlg m_asmPage;
    CPartTemplateDlg m_partPage;
    Microsoft::WRL::ComPtr<IUnknown> m_task;
    bool m_pageMode;
    bool m_changeable = false;
    ImageListXP m_tabIcons;
    Microsoft::WRL::ComPtr<IQorVaultExtended> m_vault;
    std::vector<std::wstring> m_variableNames;
    std::vector<std::wstring> m_usedVariables;
    int m_selectedDocKinds = 0;
    HWND m_parentWindow;
    bool m_initializing = true;
    bool m_tabsCollapsed = false;
    int m_sheetsTabCurrent = 0;
    // The format list's icons: a private copy of the shell's small system list, with the 3D PDF icon appended.
    CImageList m_formatIcons;
    bool m_groupShown[ReferencesGroup + 1] = {};
    bool m_placeCollapsed[PlaceCount] = {};
    int m_placeHeight[PlaceCount] = {};
};
