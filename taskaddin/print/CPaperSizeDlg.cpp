// CPaperSizeDlg: filling, loading and saving the paper size and orientation page.
#include "print/CPaperSizeDlg.h"
#include "CComboBox.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "print/PaperSizes.h"
#include "print/PrintIds.h"
#include "print/PrintPageValues.h"

namespace {

// Keeps the paper and orientation settings of a print task in step with the page. Four of the five
// values pass through member variables, but the paper size lives only in the combo box, as the id
// attached to the selected entry. The window must therefore be created, and its list filled by
// OnInitDialog, before LoadSettings or SaveSettings runs.
const wchar_t UseDrawingValue[] = L"__printer_usedrwnfo";
const wchar_t DefaultSizeValue[] = L"__printer_defpapsize";
const wchar_t AllowSizeValue[] = L"__printer_usersizechange";
const wchar_t OrientationValue[] = L"__printer_deforientation";
const wchar_t AllowOrientationValue[] = L"__printer_userorientchange";

// An id from the paper size table, not a position in the combo box.
const PaperSizeId A4 = 10;

// Selects every entry whose id is the size, so that the last match stays selected; no match changes nothing.
void SelectSize(CComboBox& sizes, PaperSizeId id)
{
    for (int i = 0; i < sizes.GetCount(); ++i)
        if (static_cast<PaperSizeId>(sizes.GetItemData(i)) == id)
            sizes.SetCurSel(i);
}

}  // namespace

CPaperSizeDlg::CPaperSizeDlg(HWND parent) : CDialog(IDD_PAPER_SIZE, parent) {}

BOOL CPaperSizeDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"PaperSizeDlg", true, L"", L"", L"");
    gvPopDefaultFile();

    CComboBox sizes(GetDlgItem(IDC_PAPER_DEFAULT_SIZE));
    for (const PaperSizeEntry& entry : PaperSizeEntries) {
        if (!IsListedPaperSize(entry.id))
            continue;
        const int index = sizes.AddString(entry.name);
        // AddString returns where the entry landed, which in a sorted combo box need not be the
        // end, so the id is attached at that index.
        sizes.SetItemData(index, static_cast<DWORD_PTR>(entry.id));
    }
    // Must follow the filling, since it searches the entries. LoadSettings replaces this choice
    // when the task stores a size.
    SelectSize(sizes, A4);
    return TRUE;
}

void CPaperSizeDlg::DoDataExchange(CDataExchange* pDX)
{
    // The size is missing from this exchange, so UpdateData neither reads nor changes the combo
    // box selection.
    DDX_Radio(pDX, IDC_PAPER_PORTRAIT, m_orientation);
    DDX_Check(pDX, IDC_PAPER_USE_DRAWING, m_useDrawing);
    DDX_Check(pDX, IDC_PAPER_ALLOW_SIZE, m_allowSize);
    DDX_Check(pDX, IDC_PAPER_ALLOW_ORIENTATION, m_allowOrientation);
}

void CPaperSizeDlg::OnButtonClicked(int id)
{
    if (id == IDC_PAPER_PORTRAIT)
        m_orientation = 0;
    else if (id == IDC_PAPER_LANDSCAPE)
        m_orientation = 1;
}

HRESULT CPaperSizeDlg::LoadSettings(IQorTaskProperties* properties)
{
    ScopedVariant value;
    HRESULT hr = ReadPageValue(properties, UseDrawingValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_useDrawing = TaskValueBooleanWord(value.get());

    hr = ReadPageValue(properties, DefaultSizeValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK) {
        CComboBox sizes(GetDlgItem(IDC_PAPER_DEFAULT_SIZE));
        // Takes effect at once, ahead of the other controls, so it stays even if a later read
        // fails. A stored id that is not listed leaves the current selection, A4 on a fresh page.
        SelectSize(sizes, TaskValueInteger(value.get()));
    }

    hr = ReadPageValue(properties, AllowSizeValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_allowSize = TaskValueBooleanWord(value.get());

    hr = ReadPageValue(properties, OrientationValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_orientation = TaskValueInteger(value.get());

    hr = ReadPageValue(properties, AllowOrientationValue, value);
    if (FAILED(hr))
        return hr;
    if (hr == S_OK)
        m_allowOrientation = TaskValueBooleanWord(value.get());

    // Shows the members together once all reads have succeeded; until then the check boxes and
    // radio buttons keep their old state.
    UpdateData(FALSE);
    return hr;
}

HRESULT CPaperSizeDlg::SaveSettings(IQorTaskProperties* properties)
{
    HRESULT hr = WriteBooleanValue(properties, UseDrawingValue, m_useDrawing != 0);
    if (FAILED(hr))
        return hr;
    const CComboBox sizes(GetDlgItem(IDC_PAPER_DEFAULT_SIZE));
    // Stores the id and not the index, because unlisted sizes are left out of the combo box and
    // positions do not match ids. A4 is saved as 10 wherever it stands in the list.
    hr = WriteIntegerValue(properties, DefaultSizeValue, static_cast<LONG>(sizes.GetItemData(sizes.GetCurSel())));
    if (FAILED(hr))
        return hr;
    hr = WriteBooleanValue(properties, AllowSizeValue, m_allowSize != 0);
    if (FAILED(hr))
        return hr;
    hr = WriteIntegerValue(properties, OrientationValue, m_orientation);
    if (FAILED(hr))
        return hr;
    return WriteBooleanValue(properties, AllowOrientationValue, m_allowOrientation != 0);
}
