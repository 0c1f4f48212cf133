// CFileCardPageDlg: the convert task's "File Card" setup page, the rules that set the output files' card
// variables from the source file, the conversion time, the source's card or a free text ("FileCardData").
#pragma once
#include <map>
#include <string>
#include "CDialog.h"
#include "CImageList.h"
#include "CListCtrl.h"
#include "ComOwners.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "setup/FileCardSource.h"

class CFileCardPageDlg : public CDialog, public StrWnd {
public:
    // The page over the vault whose card variables the rules name; made without a parent and created on the
    // host's window.
    explicit CFileCardPageDlg(IQorVault* vault, HWND parent = nullptr);
    // Also deletes the process-wide CDPIHelper instance.
    ~CFileCardPageDlg() override;

    // Shows the rules of "FileCardData" (the window must exist): a rule whose destination, or code 100
    // source, is not a variable of the vault is dropped, as is one of an unknown code. The read's result.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the rules as "FileCardData", giving every variable they name a value by id when it has none;
    // the result of the write.
    HRESULT SaveSettings(IQorTaskProperties* properties);

protected:
    BOOL OnInitDialog() override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;
    void OnEditChange(int id) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

private:
    void FillImages();
    void ReadVaultVariables();
    void FillCombos();
    void AddRow(const std::wstring& destination, int code, const std::wstring& shownText);
    void OnAddVariable();
    void OnRemoveVariable();
    void OnRowSelection();
    void OnDestinationChosen();
    void OnSourceChosen();
    void OnFreeTextEdited();
    int SelectedRow() const;
    int ImageOf(int code) const;
    // The page's "Add Variable" is usable only with a destination to give the new row.
    void EnableAdd();
    // Gives the variable an empty text by id when the task has no value for it.
    void EnsureValueById(IQorTaskProperties* properties, const std::wstring& variable);

    CListCtrl List() const;

    ComPtr<IQorVault> m_vault;
    CImageList m_images;
    std::map<long, std::wstring> m_variableNames;
    std::map<std::wstring, long> m_variableIds;
    std::map<int, int> m_imageOfSource;
};
