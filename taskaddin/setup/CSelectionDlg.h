// CSelectionDlg: the modal choice of vault files and folders for a task launched on none.
#pragma once
#include <map>
#include <string>
#include "CDialog.h"
#include "ComOwners.h"
#include "QorHost.h"
#include "StrWnd.h"

class CSelectionDlg : public CDialog, public StrWnd {
public:
    // The vault is held for the dialog's life; a task name other than "" goes into the title.
    CSelectionDlg(IQorVaultExtended* vault, const std::wstring& taskName, HWND parent);

    // Replaces *items with a new array of the chosen entries (ordered by path below the vault root), the old
    // array destroyed, the new one handed over without an access; S_OK, or the failure of making it.
    HRESULT GetSelection(SAFEARRAY** items) const;

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnButtonClicked(int id) override;
    bool OnNotify(const NMHDR& header, LRESULT& result) override;

private:
    struct Entry {
        LONG objectId;
        LONG objectKind;  // 1 file, 2 folder
        LONG folderId;
        LONG version;
    };
    void AddFiles();
    void AddFolder();
    // Adds a row and its entry unless its path below the root is listed already.
    void AddEntry(const std::wstring& path, const Entry& entry);
    void RemoveSelected();
    void UpdateRemove();

    ComPtr<IQorVaultExtended> m_vault;
    std::map<std::wstring, Entry> m_entries;   // by path below the vault root, ordinal
    std::wstring m_root;
    std::wstring m_taskName;
};

// The filter of "Add Files...": each kind of document with its patterns, then "All files (*.*)".
std::wstring SelectionFileFilter();
