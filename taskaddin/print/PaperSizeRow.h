// PaperSizeRow: a row of the printer page's paper-size list: the paper size and the printer that prints it,
// edited in place in its printer cell.
#pragma once
#include "CString.h"
#include "VListCtrlItem.h"
#include "print/FocusEdit.h"
#include "print/PaperSizes.h"

class CPrinterDlg;

class PaperSizeRow : public VListCtrlItem, public FocusEditValue {
public:
    // A row of the page with an empty printer name.
    PaperSizeRow(CPrinterDlg& page, PaperSizeId id, const wchar_t* paperName);

    PaperSizeId GetId() const { return m_id; }
    const CString& GetPrinterName() const { return m_printerName; }
    void SetPrinterName(const CString& name) { m_printerName = name; }

    // Column 0 the paper name with image 0, column 1 the printer name without image.
    void GetText(int column, wchar_t* buffer, int size) override;
    int GetImage(int column) override;
    // A left-button press on the printer cell opens the editor there.
    bool OnEvent(VListEvent event, POINT point, UINT keyFlags, int row, int column, VListCtrl* list) override;

    // The printer name as the editor's value; the text it starts with is kept for Escape.
    void SetEditText(const CString& text) override;
    CString GetEditText() override;
    bool IsReadOnly() const override { return false; }
    // Tab and Down edit the next row, Shift+Tab and Up the previous; Escape puts back the name the editing
    // started with.
    bool OnEditKey(FocusEdit& editor, UINT key) override;

private:
    CPrinterDlg& m_page;
    PaperSizeId m_id;
    CString m_paperName;
    CString m_printerName;
    CString m_savedPrinterName;
    int m_editedRow = -1;
};
