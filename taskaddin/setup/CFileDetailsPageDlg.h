// CFileDetailsPageDlg: the details page of a task instance, listing the files it was started on or, once it
// finished, the files its run recorded, with their versions and folders.
#pragma once
#include <wrl/client.h>
#include <vector>
#include "CDialog.h"
#include "CImageList.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "TaskKind.h"
#include "VListCtrl.h"
#include "setup/FileDetailsRow.h"

class CFileDetailsPageDlg : public CDialog, public StrWnd, public FileDetailsColumns {
public:
    // The page of the instance of a task of the kind; `done` when the instance had finished (states 7 to 9)
    // as the page was made. Made without a parent and created on the host's window.
    CFileDetailsPageDlg(IQorVaultExtended* vault, IQorTaskInstance* instance, TaskKind kind, bool done,
                        HWND parent = nullptr);
    // The window goes first: its list still asks the rows, which ask the page.
    ~CFileDetailsPageDlg() override;

    // Reads the instance's list with the latest versions and adds a row per record, the last record first.
    // A list that is absent or unreadable, or whose versions cannot be read, leaves the page empty.
    void FillList();

    bool ColumnAt(int column, DetailsColumn& meaning) const override;
    int PrinterImage() const override { return m_printerImage; }
    int FolderImage() const override { return m_folderImage; }
    bool HasSystemImages() const override { return m_systemImages; }

protected:
    BOOL OnInitDialog() override;
    void OnSize(UINT type, int cx, int cy) override;

private:
    // The columns of the instance's kind and state, in tenths of the list's width.
    void InsertColumns();
    // A copy of the shell's small icons with the printer and vault-folder icons appended, owned by the page.
    void MakeImages();

    Microsoft::WRL::ComPtr<IQorTaskInstance> m_instance;
    TaskKind m_taskKind;
    VListCtrl m_list;
    Microsoft::WRL::ComPtr<IQorVaultExtended> m_vault;
    bool m_done;
    int m_printerImage = -1;
    int m_folderImage = -1;
    bool m_systemImages = false;
    CImageList m_images;
    std::vector<DetailsColumn> m_columns;
};
