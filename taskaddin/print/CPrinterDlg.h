// CPrinterDlg: the "Printer" setup page of a print task: one fixed printer, a list the user picks from at
// launch, or a printer for each paper size.
#pragma once
#include "CDialog.h"
#include "CImageList.h"
#include "QorHost.h"
#include "StrWnd.h"
#include "VListCtrl.h"
#include "print/FocusEdit.h"

class PaperSizeRow;

// How the print macro finds its printer.
enum PrinterSelectionType {
    PrinterFixed = 0,        // always the fixed printer
    PrinterPrompt = 1,       // the user picks one of the list at launch
    PrinterByPaperSize = 2,  // the printer of the paper size
};

class CPrinterDlg : public CDialog, public StrWnd {
public:
    // The page (template 202), made without a parent and created on the host's window: type 0, no names.
    explicit CPrinterDlg(HWND parent = nullptr);
    ~CPrinterDlg() override;

    // Reads "__printer_prseltype" (absent: 0), "__printer_prname" and "__printer_prnamelist" (absent:
    // unchanged), shows them, then reads each row's printer (absent: empty) in row order. The first failed
    // read is returned at once; else the last read's result. A value that cannot be converted raises.
    HRESULT LoadSettings(IQorTaskProperties* properties);
    // Writes the type (I4), the printer name and the list (BSTR, as typed), then each row's printer (BSTR)
    // in row order, stopping at the first failed write; the host's result.
    HRESULT SaveSettings(IQorTaskProperties* properties);

    // For the rows: opens the editor on the row's printer cell; commits it and opens it on the row `step`
    // away when there is one (the list is scrolled to it first); repaints the list.
    void EditPrinterCell(PaperSizeRow& row, int index);
    void MoveEditing(int fromRow, int step);
    void RepaintPaperSizes();

protected:
    BOOL OnInitDialog() override;
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonClicked(int id) override;

private:
    void FillPaperSizes();
    void FillPrinters();
    // The combo box only for type 0, the list edit only for type 1, the paper-size list only for type 2.
    void EnableControls();
    PaperSizeRow& Row(int index);

    int m_selectionType = PrinterFixed;
    CString m_printerName;
    CString m_printerNameList;
    VListCtrl m_paperSizes;
    CImageList m_images;
    FocusEdit m_editor;
    HICON m_fileIcon = nullptr;
};
