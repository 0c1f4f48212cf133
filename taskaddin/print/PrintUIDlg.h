// PrintUIDlg: the run-time "Print" dialog of a print task: the files and references to print in the tree-list
// control, printer, paper size, orientation, copies, the version of references and the margins tab; every
// choice goes into the task instance and the ticked files replace the command's file array.
#pragma once
#include <wrl/client.h>
#include "ImageListXP.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "XRefTreeList.h"
#include "print/CDllDlg.h"
#include "print/FileRefItemImp.h"
#include "print/PrintUIItems.h"
#include "print/PrintUIMarginsDlg.h"
#include "print/SizeGrip.h"

class PrintUIDlg : public CDllDlg, public StrWnd, public IFileRefCmd, public FileRefOwner {
public:
    // The vault is reached through the command record; `files` is the command's file array, replaced by the
    // ticked files on OK. Without `show` the dialog is never shown: its default choices are saved at once.
    PrintUIDlg(IQorVault* vault, QorCmd* cmd, SAFEARRAY** files, bool show, HWND parent);
    ~PrintUIDlg() override;

    // IFileRefCmd, not reference counted: the control must not outlive the dialog.
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 1; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP GetColumns(SAFEARRAY** shown, SAFEARRAY** asked, LONG* options) override;
    STDMETHODIMP Acknowledge() override { return S_OK; }
    STDMETHODIMP GetRootItems(LONG, IUnknown** position) override;
    STDMETHODIMP GetNextItem(LONG, IUnknown* position, IUnknown** item) override;
    STDMETHODIMP Reserved5() override { return E_NOTIMPL; }
    STDMETHODIMP Reserved6() override { return E_NOTIMPL; }
    STDMETHODIMP GetText(LONG number, BSTR* text) override;
    STDMETHODIMP Reserved8() override { return E_NOTIMPL; }

    // Shows the copies times the ticked items in the total.
    void UpdateCopiesTotal() override;

    // Fills printer, paper size, orientation, version buttons and copies from the instance.
    void LoadChoices();
    // The ticked items as the new file array of the command; false, the array unchanged, when none is
    // ticked or the array cannot be made (each told in a message box).
    bool BuildSelectedFiles();

protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;
    void OnComboSelChange(int id) override;
    void OnEditChange(int id) override;
    void OnTabSelChange(int id) override;
    void OnSize(UINT type, int cx, int cy) override;
    void OnGetMinMaxInfo(MINMAXINFO& info) override;
    void OnEraseBkgnd(HDC dc) override;

private:
    // Creates the control in the tab control at the placeholder and loads it; false, told, on a failure.
    bool CreateTreeList();
    void AnchorControls();
    void CreateMarginsTab();
    void LoadPrinters(int selectionType);
    void LoadPaperSizes();
    void PaperSizeChanged();
    bool LatestPressed() const;
    // Writes a value of the save; a failure is shown, focuses the control and refuses the save.
    void CheckWrite(CDataExchange* pDX, int focusId, HRESULT hr);

    Microsoft::WRL::ComPtr<IXRefTreeListCtrl> m_treeList;
    HWND m_treeWindow = nullptr;
    SAFEARRAY** m_files;
    PrintUIMarginsDlg m_margins;
    QorCmd* m_cmd;
    Microsoft::WRL::ComPtr<IQorTaskInstance> m_instance;
    ImageListXP m_images;
    bool m_hasMargins = false;
    bool m_versionButtonsShown = false;
    PrintUIItems m_items;
    bool m_show;
    SizeGrip m_grip;
    HICON m_latestIcon = nullptr;
    HICON m_attachedIcon = nullptr;
    HICON m_smallIcon = nullptr;
};

// Runs the print dialog for a launch; true when it ended with Print (OK). Without a command record it tells
// so in a system-modal box and gives false.
bool ShowPrintDialog(IQorVault* vault, QorCmd* cmd, SAFEARRAY** files, bool show);
