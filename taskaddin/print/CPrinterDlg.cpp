// CPrinterDlg: filling, enabling, loading and saving the printer page, and the in-place editing of its
// paper-size list.
#include "print/CPrinterDlg.h"
#include "CComboBox.h"
#include "DPIHelper.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "print/PaperSizeRow.h"
#include "print/PaperSizes.h"
#include "print/PrinterNames.h"
#include "print/PrintIds.h"
#include "print/PrintPageValues.h"

namespace {

// Lets a task use a fixed printer, a choice from a list of names, or a printer for each paper
// size. The selection type decides which of the three controls is enabled, yet all three settings
// are loaded and saved regardless. Two texts pass through members, while the printer for each size
// is held by the rows of the list control. OnInitDialog must come first, because it attaches the
// list and creates the rows that LoadSettings and SaveSettings walk.
const wchar_t SelectionTypeValue[] = L"__printer_prseltype";
const wchar_t PrinterNameValue[] = L"__printer_prname";
const wchar_t PrinterListValue[] = L"__printer_prnamelist";

// Used both for the image list's size and for loading the icon, so that the two agree at the
// current DPI.
const int FileImageKind = 3;
// Must match the index under which OnInitDialog inserts the "Printer Name" column.
const int PrinterColumn = 1;

POINT CentreOf(const RECT& rect)
{
    return POINT{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
}

}  // namespace

CPrinterDlg::CPrinterDlg(HWND parent) : CDialog(IDD_PRINTER, parent) {}

CPrinterDlg::~CPrinterDlg()
{
    // The page owns this handle; it is null if the page was never initialised or the icon failed
    // to load.
    if (m_fileIcon)
        ::DestroyIcon(m_fileIcon);
}

BOOL CPrinterDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"PrinterDlg", true, L"", L"", L"");

    // Comes before any other use of m_paperSizes, which has no window until it is attached to the
    // control.
    m_paperSizes.SubclassDlgItem(IDC_PRINTER_PAPER_SIZES, this);
    const SIZE imageSize = CDPIHelper::get()->getDesiredBitmapImageSize(FileImageKind);
    m_images.Create(imageSize.cx, imageSize.cy, ILC_COLOR32 | ILC_MASK, 1, 0);
    m_fileIcon = LoadVaultPngIconForDpi(L"PNG_FILE", FileImageKind);
    if (m_fileIcon)
        m_images.Add(m_fileIcon);
    m_paperSizes.SetImageList(m_images, LVSIL_NORMAL);
    m_paperSizes.SetImageList(m_images, LVSIL_SMALL);
    m_paperSizes.SetExtendedStyle(m_paperSizes.GetExtendedStyle() | LVS_EX_GRIDLINES | LVS_EX_SUBITEMIMAGES);
    m_paperSizes.m_options |= VListLeftButtonDown;

    // The rest beside the first column, less the vertical scroll bar that the rows will need: no horizontal one.
    RECT list;
    ::GetClientRect(m_paperSizes, &list);
    // With a client width of 500 and a scroll bar of 17, the columns get 100 and 383.
    const int width = list.right - list.left;
    const int firstWidth = width / 5;
    m_paperSizes.InsertColumn(0, AddInText(17, L"Paper Size").c_str(), LVCFMT_LEFT, firstWidth);
    m_paperSizes.InsertColumn(1, AddInText(18, L"Printer Name").c_str(), LVCFMT_LEFT,
                              width - firstWidth - ::GetSystemMetrics(SM_CXVSCROLL));
    // Needs the subclassed list, and the columns are in place by now.
    FillPaperSizes();
    FillPrinters();
    EnableControls();
    gvPopDefaultFile();
    return TRUE;
}

void CPrinterDlg::FillPaperSizes()
{
    // Passing the current row count as the position appends each row, so the table's order is
    // kept.
    for (const PaperSizeEntry& entry : PaperSizeEntries)
        if (IsListedPaperSize(entry.id))
            m_paperSizes.InsertItem(new PaperSizeRow(*this, entry.id, entry.name), m_paperSizes.GetRowCount());
    // "Default" is always the last row.
    m_paperSizes.InsertItem(new PaperSizeRow(*this, PaperSizeEntries[0].id, PaperSizeEntries[0].name),
                            m_paperSizes.GetRowCount());
    // The flag keeps the list from invalidating itself when the count is set, so the explicit
    // repaint below has to follow.
    m_paperSizes.SetItemCountEx(m_paperSizes.GetRowCount(), LVSICF_NOINVALIDATEALL);
    RepaintPaperSizes();
}

void CPrinterDlg::FillPrinters()
{
    CComboBox printers(GetDlgItem(IDC_PRINTER_NAME));
    for (const std::wstring& name : LocalPrinterNames())
        printers.AddString(name.c_str());
}

void CPrinterDlg::DoDataExchange(CDataExchange* pDX)
{
    // The paper size list has no part in this exchange; its printer names go through the rows in
    // LoadSettings and SaveSettings.
    DDX_Radio(pDX, IDC_PRINTER_FIXED, m_selectionType);
    DDX_Text(pDX, IDC_PRINTER_NAME, m_printerName);
    DDX_Text(pDX, IDC_PRINTER_NAME_LIST, m_printerNameList);
}

void CPrinterDlg::OnButtonClicked(int id)
{
    // The index becomes the stored selection type, so the order must match the values that
    // EnableControls compares.
    const int buttons[] = {IDC_PRINTER_FIXED, IDC_PRINTER_PROMPT, IDC_PRINTER_BY_SIZE};
    for (int type = 0; type < 3; ++type) {
        if (buttons[type] == id) {
            m_selectionType = type;
            EnableControls();
        }
    }
}

void CPrinterDlg::EnableControls()
{
    ::EnableWindow(GetDlgItem(IDC_PRINTER_NAME), m_selectionType == PrinterFixed);
    ::EnableWindow(GetDlgItem(IDC_PRINTER_NAME_LIST), m_selectionType == PrinterPrompt);
    ::EnableWindow(GetDlgItem(IDC_PRINTER_PAPER_SIZES), m_selectionType == PrinterByPaperSize);
}

// The index must be below the row count, as the item is used without a check. The reference holds
// only while the list keeps that row.
PaperSizeRow& CPrinterDlg::Row(int index)
{
    // The list keeps its own reference: the row outlives the one GetItem adds for us.
    VListCtrlItem* item = m_paperSizes.GetItem(index);
    item->Release();
    return static_cast<PaperSizeRow&>(*item);
}

void CPrinterDlg::RepaintPaperSizes()
{
    ::InvalidateRect(m_paperSizes, nullptr, FALSE);
    ::UpdateWindow(m_paperSizes);
}

void CPrinterDlg::EditPrinterCell(PaperSizeRow& row, int index)
{
    RECT cell;
    // Without a rectangle for the cell there is nowhere to place the editor, so no editing starts.
    if (!m_paperSizes.GetSubItemRect(index, PrinterColumn, LVIR_BOUNDS, cell))
        return;
    m_editor.Start(&row, cell, &m_paperSizes, IDC_FOCUS_EDIT, true, true);
}

void CPrinterDlg::MoveEditing(int fromRow, int step)
{
    // Committing comes first, so the typed text is finished for the old row before the focus and
    // the scroll position change.
    m_editor.Commit();
    m_paperSizes.SetFocus();
    const int target = fromRow + step;
    // Stepping past either end just finishes editing and leaves the focus on the list: from row 9
    // of 10, a step of 1 gives 10 and stops here.
    if (target < 0 || target >= m_paperSizes.GetRowCount())
        return;
    // The click goes where the row is once the list shows it: the hit test reads the list's top row then.
    m_paperSizes.EnsureVisible(target);
    RECT cell;
    if (!m_paperSizes.GetSubItemRect(target, PrinterColumn, LVIR_BOUNDS, cell))
        return;
    const POINT centre = CentreOf(cell);
    // Posted rather than sent, so the click is handled after this call has returned. A cell from
    // 100 to 483 across and 40 to 60 down is clicked at 291, 50.
    m_paperSizes.PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
}

HRESULT CPrinterDlg::LoadSettings(IQorTaskProperties* properties)
{
    ScopedVariant value;
    HRESULT hr = ReadPageValue(properties, SelectionTypeValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_selectionType = TaskValueInteger(value.get());

    hr = ReadPageValue(properties, PrinterNameValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_printerName = TaskValueText(value.get()).c_str();

    hr = ReadPageValue(properties, PrinterListValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_printerNameList = TaskValueText(value.get()).c_str();

    // Refreshes the type and the two texts before the rows are read, so a failure among the rows
    // leaves these shown and only part of the rows updated.
    UpdateData(FALSE);
    for (int i = 0; i < m_paperSizes.GetRowCount(); ++i) {
        PaperSizeRow& row = Row(i);
        // The value name comes from the row's paper size id, so a stored printer stays with its
        // size even if the row order changes.
        hr = ReadPageValue(properties, PaperSizeValueName(row.GetId()), value);
        if (FAILED(hr))
            return hr;
        // An absent value clears the row, whereas the three values above keep their members when
        // absent.
        row.SetPrinterName(hr == S_OK ? TaskValueText(value.get()).c_str() : L"");
    }
    m_paperSizes.SetItemCountEx(m_paperSizes.GetRowCount(), LVSICF_NOINVALIDATEALL);
    RepaintPaperSizes();
    // The loaded type may differ from the one the controls were last enabled for.
    EnableControls();
    return hr;
}

HRESULT CPrinterDlg::SaveSettings(IQorTaskProperties* properties)
{
    HRESULT hr = WriteIntegerValue(properties, SelectionTypeValue, m_selectionType);
    if (FAILED(hr))
        return hr;
    hr = WriteTextValue(properties, PrinterNameValue, m_printerName);
    if (FAILED(hr))
        return hr;
    hr = WriteTextValue(properties, PrinterListValue, m_printerNameList);
    if (FAILED(hr))
        return hr;
    for (int i = 0; i < m_paperSizes.GetRowCount(); ++i) {
        const PaperSizeRow& row = Row(i);
        // Rows without a printer are written as well, so emptying a cell also empties the stored
        // name. A failure part way leaves the earlier rows saved.
        hr = WriteTextValue(properties, PaperSizeValueName(row.GetId()), row.GetPrinterName());
        if (FAILED(hr))
            return hr;
    }
    return hr;
}
