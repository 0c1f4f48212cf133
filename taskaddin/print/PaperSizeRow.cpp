// PaperSizeRow: the texts of a paper-size row and its in-place editing.
#include "print/PaperSizeRow.h"
#include <cwchar>
#include "print/CPrinterDlg.h"

PaperSizeRow::PaperSizeRow(CPrinterDlg& page, PaperSizeId id, const wchar_t* paperName)
    : m_page(page), m_id(id), m_paperName(paperName)
{
}

void PaperSizeRow::GetText(int column, wchar_t* buffer, int size)
{
    if (size <= 0)
        return;
    wcsncpy_s(buffer, static_cast<size_t>(size), column == 0 ? m_paperName : m_printerName, _TRUNCATE);
}

int PaperSizeRow::GetImage(int column)
{
    return column == 0 ? 0 : -1;
}

bool PaperSizeRow::OnEvent(VListEvent event, POINT, UINT, int row, int column, VListCtrl*)
{
    if (event != VListLeftButtonDown || column != 1)
        return false;
    m_editedRow = row;
    m_page.EditPrinterCell(*this, row);
    return true;
}

void PaperSizeRow::SetEditText(const CString& text)
{
    m_printerName = text;
    m_page.RepaintPaperSizes();
}

CString PaperSizeRow::GetEditText()
{
    m_savedPrinterName = m_printerName;
    return m_printerName;
}

bool PaperSizeRow::OnEditKey(FocusEdit& editor, UINT key)
{
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    switch (key) {
    case VK_TAB:
        m_page.MoveEditing(m_editedRow, shift ? -1 : 1);
        return true;
    case VK_UP:
        m_page.MoveEditing(m_editedRow, -1);
        return true;
    case VK_DOWN:
        m_page.MoveEditing(m_editedRow, 1);
        return true;
    case VK_ESCAPE:
        editor.Cancel();
        SetEditText(m_savedPrinterName);
        m_page.SetFocus();
        return true;
    default:
        return false;
    }
}
