// CFileCardPageDlg: the rule list, its two combo boxes and free-text edit, and the rules' load and save.
#include "setup/CFileCardPageDlg.h"
#include <comdef.h>
#include "CComboBoxEx.h"
#include "DPIHelper.h"
#include "Lexicon.h"
#include "TaskValues.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "setup/SetupPageIds.h"

namespace {

const wchar_t FileCardDataName[] = L"FileCardData";
const int SmallSizeCode = 3;
// String-window group of the controls that act on the selected row; the Add button stays out of it
// because it must work with no row selected.
const int DisabledGroup = 0;
const int SourceColumn = 0;
const int DestinationColumn = 1;

// The named PNG image of each source code but the path's, which is icon 122.
const struct {
    int code;
    const wchar_t* png;
} SourcePngs[] = {
    {SourceFileName, L"PNG_FILE"},         {SourceConfiguration, L"PNG_CONFIG_SELECTED"},
    {SourceRevisionNumber, L"PNG_CHECK_MARK"}, {SourceVersionNumber, L"PNG_VERSION_NUMBER"},
    {SourceWorkflowState, L"PNG_WORKFLOW"},    {ConversionDateTime, L"PNG_DATE_TIME"},
    {FreeText, L"PNG_FILE_MODIFIED"},          {SourceVariable, L"PNG_ALL_CARD"},
};
const UINT SourcePathIcon = 122;

// A null position or a failed IsNull call counts as the end, so a reading loop stops instead of
// spinning on a position it cannot query.
bool AtEnd(IQorPosition* position)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    return !position || FAILED(position->IsNull(&atEnd)) || atEnd != VARIANT_FALSE;
}

// Guards LoadSettings against stored codes that are not in FileCardSources, for which the page has
// no choice to show.
bool IsKnownCode(int code)
{
    for (FileCardSource source : FileCardSources)
        if (source == code)
            return true;
    return false;
}

void InsertComboItem(CComboBoxEx& combo, const std::wstring& text, int image, int data)
{
    COMBOBOXEXITEMW item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
    item.iItem = -1;
    // The structure wants a non-const pointer, but an insert just reads the text and the control
    // keeps its own copy, so a temporary string may be passed.
    item.pszText = const_cast<wchar_t*>(text.c_str());
    item.iImage = image;
    item.iSelectedImage = image;
    // The source code travels with the item; OnSourceChosen reads it back from here rather than
    // deducing it from the text.
    item.lParam = data;
    combo.InsertItem(&item);
}

// The item whose text equals the text exactly, or -1.
int FindExact(const CComboBoxEx& combo, const CString& text)
{
    for (int i = 0; i < combo.GetCount(); ++i)
        if (combo.GetItemText(i) == text)
            return i;
    return -1;
}

}  // namespace

CFileCardPageDlg::CFileCardPageDlg(IQorVault* vault, HWND parent) : CDialog(IDD_FILE_CARD_PAGE, parent), m_vault(vault)
{
}

CFileCardPageDlg::~CFileCardPageDlg()
{
    CDPIHelper::deleteInstance();
}

CListCtrl CFileCardPageDlg::List() const
{
    return CListCtrl(GetDlgItem(IDC_FILECARD_LIST));
}

BOOL CFileCardPageDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"FileCardPageDlg", true, L"", L"", L"");
    gvPopDefaultFile();
    // The row controls start disabled since no row is selected yet; OnRowSelection enables them
    // later.
    for (int id : {IDC_FILECARD_DESTINATION, IDC_FILECARD_SOURCE, IDC_FILECARD_TEXT, IDC_FILECARD_REMOVE})
        mvAddControl(DisabledGroup, id);
    mvEnableGroup(DisabledGroup, false);

    // The order matters: the combo items and rows take their image indexes from FillImages,
    // FillCombos needs the variables that ReadVaultVariables collects, and EnableAdd counts the
    // destination items FillCombos has inserted.
    FillImages();
    CListCtrl list = List();
    RECT bounds = {};
    ::GetClientRect(list.GetSafeHwnd(), &bounds);
    // Two equal columns with 10 pixels left over: a client width of 410 gives (410 - 10) / 2 = 200
    // for each.
    const int width = (bounds.right - bounds.left - 10) / 2;
    list.InsertColumn(SourceColumn, AddInText(80, L"Source").c_str(), LVCFMT_LEFT, width);
    list.InsertColumn(DestinationColumn, AddInText(79, L"Destination Variable").c_str(), LVCFMT_LEFT, width);
    // Without LVS_EX_SUBITEMIMAGES the destination column, a subitem, could not show its variable
    // icon.
    list.SetExtendedStyle(list.GetExtendedStyle() | LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    list.SetImageList(m_images, LVSIL_SMALL);

    ReadVaultVariables();
    FillCombos();
    EnableAdd();
    return TRUE;
}

void CFileCardPageDlg::FillImages()
{
    const int edge = CDPIHelper::get()->getDesiredBitmapImageSz(SmallSizeCode);
    // Initial room for nine images: the path icon and the eight entries of SourcePngs.
    m_images.Create(edge, edge, ILC_COLOR32 | ILC_MASK, 9, 1);
    auto add = [&](int code, HICON icon) {
        // The index is recorded per code, not computed from the order, because an icon that fails
        // to load adds no image and shifts the later ones: the path gets 0 and the file name 1,
        // but the file name gets 0 if the path icon is absent. The image list copies the icon, so
        // the handle is destroyed right after.
        m_imageOfSource[code] = icon ? m_images.Add(icon) : -1;
        if (icon)
            ::DestroyIcon(icon);
    };
    add(SourceFilePath, static_cast<HICON>(LoadVaultIcon(SourcePathIcon, 1, 0, edge, edge)));
    for (const auto& source : SourcePngs)
        add(source.code, LoadVaultPngIconForDpi(source.png, SmallSizeCode));
}

// Gives -1 both for a code never registered and for one whose icon did not load.
int CFileCardPageDlg::ImageOf(int code) const
{
    auto found = m_imageOfSource.find(code);
    return found == m_imageOfSource.end() ? -1 : found->second;
}

// Fills the two lookups, id to name and name to id, that the combos, the load filter and the save
// rely on. The first failed call ends the reading, and the variables read before it stay
// available.
void CFileCardPageDlg::ReadVaultVariables()
{
    ComPtr<IQorVariableMgr> manager = QueryAs<IQorVariableMgr>(m_vault);
    ComPtr<IQorPosition> position;
    if (!manager || FAILED(manager->GetFirstVariablePosition(&position)))
        return;
    while (!AtEnd(position.Get())) {
        ComPtr<IQorVariable> variable;
        ScopedBstr name;
        long id = 0;
        if (FAILED(manager->GetNextVariable(position.Get(), &variable)) || !variable ||
            FAILED(variable->GetName(name.put())) || FAILED(variable->GetId(&id)))
            return;
        m_variableNames[id] = TextOf(name.get());
        m_variableIds[TextOf(name.get())] = id;
    }
}

void CFileCardPageDlg::FillCombos()
{
    CComboBoxEx destination(GetDlgItem(IDC_FILECARD_DESTINATION));
    CComboBoxEx source(GetDlgItem(IDC_FILECARD_SOURCE));
    destination.SetImageList(m_images);
    source.SetImageList(m_images);
    // The fixed sources come first, each carrying its own code. SourceVariable is skipped because
    // it has no single entry: every vault variable below is one, all sharing that code and told
    // apart by their text.
    for (FileCardSource code : FileCardSources)
        if (code != SourceVariable)
            InsertComboItem(source, FileCardSourceCaption(code), ImageOf(code), code);
    for (const auto& variable : m_variableIds) {
        InsertComboItem(destination, variable.first, ImageOf(SourceVariable), SourceVariable);
        InsertComboItem(source, variable.first, ImageOf(SourceVariable), SourceVariable);
    }
    destination.SetCurSel(-1);
    source.SetCurSel(-1);
}

void CFileCardPageDlg::EnableAdd()
{
    ::EnableWindow(GetDlgItem(IDC_FILECARD_ADD), CComboBoxEx(GetDlgItem(IDC_FILECARD_DESTINATION)).GetCount() > 0);
}

// Appends one rule as a row: the source's text and icon in column 0, the destination in column 1,
// and the source code as item data. The code has to be kept apart from the text, since a free text
// may read the same as a caption or a variable name.
void CFileCardPageDlg::AddRow(const std::wstring& destination, int code, const std::wstring& shownText)
{
    CListCtrl list = List();
    const int row = list.InsertItem(list.GetItemCount(), shownText.c_str(), ImageOf(code));
    if (row < 0)
        return;
    list.SetItemText(row, DestinationColumn, destination.c_str());
    list.SetItemImage(row, DestinationColumn, ImageOf(SourceVariable));
    list.SetItemData(row, static_cast<DWORD_PTR>(code));
}

// With several rows selected this is the first of them, and the edits and the removal apply to
// that one; -1 means none.
int CFileCardPageDlg::SelectedRow() const
{
    return List().GetNextItem(-1, LVNI_SELECTED);
}

void CFileCardPageDlg::OnButtonClicked(int id)
{
    if (id == IDC_FILECARD_ADD)
        OnAddVariable();
    else if (id == IDC_FILECARD_REMOVE)
        OnRemoveVariable();
}

void CFileCardPageDlg::OnAddVariable()
{
    CComboBoxEx destination(GetDlgItem(IDC_FILECARD_DESTINATION));
    // Without a vault variable the row would name none, and its save a value under no id.
    if (destination.GetCount() <= 0)
        return;
    CListCtrl list = List();
    // A new rule starts as an empty free text for the first destination in the combo, so it names
    // an existing variable from the start.
    AddRow(destination.GetItemText(0).GetString(), FreeText, L"");
    const int row = list.GetItemCount() - 1;
    // Index -1 addresses all rows: the old selection is cleared first, so that the new row is the
    // one SelectedRow finds and the combos edit.
    list.SetItemState(-1, 0, LVIS_SELECTED);
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row);
    ::SetFocus(destination.GetSafeHwnd());
}

void CFileCardPageDlg::OnRemoveVariable()
{
    const int row = SelectedRow();
    if (row < 0)
        return;
    List().DeleteItem(row);
    // Deleting the selected row reports no change of selection: the controls follow it here.
    OnRowSelection();
}

bool CFileCardPageDlg::OnNotify(const NMHDR& header, LRESULT&)
{
    if (header.idFrom != IDC_FILECARD_LIST || header.code != LVN_ITEMCHANGED)
        return false;
    const NMLISTVIEW& change = reinterpret_cast<const NMLISTVIEW&>(header);
    // Reacts just to a flip of the selected bit (2), not to focus (1). Old state 0 and new state 3
    // differ in bit 2, so the controls are refreshed; 3 to 2 is a loss of focus alone and is
    // ignored.
    if ((change.uChanged & LVIF_STATE) && ((change.uOldState ^ change.uNewState) & LVIS_SELECTED))
        OnRowSelection();
    return false;
}

// Copies the selected row into the controls, or empties and disables them when there is none.
// Setting a combo's selection from code raises no selection-change notice, so this does not write
// back into the row through OnComboSelChange.
void CFileCardPageDlg::OnRowSelection()
{
    CComboBoxEx destination(GetDlgItem(IDC_FILECARD_DESTINATION));
    CComboBoxEx source(GetDlgItem(IDC_FILECARD_SOURCE));
    const int row = SelectedRow();
    if (row < 0) {
        SetDlgItemText(IDC_FILECARD_TEXT, L"");
        mvEnableGroup(DisabledGroup, false);
        destination.SetCurSel(-1);
        source.SetCurSel(-1);
        return;
    }
    CListCtrl list = List();
    // Enabled one by one rather than as the group, because the text edit, also in the group,
    // depends on the row's source code.
    for (int id : {IDC_FILECARD_REMOVE, IDC_FILECARD_DESTINATION, IDC_FILECARD_SOURCE})
        ::EnableWindow(GetDlgItem(id), TRUE);
    destination.SetCurSel(FindExact(destination, list.GetItemText(row, DestinationColumn)));
    // For a free text the source column holds what the user typed, which is no combo entry, so the
    // combo is set by the caption and the typed text goes to the edit. For the other codes the
    // column's text is itself the combo entry.
    const bool freeText = list.GetItemData(row) == FreeText;
    if (freeText) {
        source.SetCurSel(FindExact(source, FileCardSourceCaption(FreeText).c_str()));
        SetDlgItemText(IDC_FILECARD_TEXT, list.GetItemText(row, SourceColumn));
    } else {
        source.SetCurSel(FindExact(source, list.GetItemText(row, SourceColumn)));
        SetDlgItemText(IDC_FILECARD_TEXT, L"");
    }
    ::EnableWindow(GetDlgItem(IDC_FILECARD_TEXT), freeText);
}

void CFileCardPageDlg::OnComboSelChange(int id)
{
    if (id == IDC_FILECARD_DESTINATION)
        OnDestinationChosen();
    else if (id == IDC_FILECARD_SOURCE)
        OnSourceChosen();
}

void CFileCardPageDlg::OnDestinationChosen()
{
    CComboBoxEx destination(GetDlgItem(IDC_FILECARD_DESTINATION));
    const int row = SelectedRow();
    const int chosen = destination.GetCurSel();
    if (row < 0 || chosen < 0)
        return;
    CListCtrl list = List();
    // Just the text changes; the item data belongs to the source and must stay as it is. Nothing
    // here stops two rows from having the same destination.
    list.SetItemText(row, DestinationColumn, destination.GetItemText(chosen));
    list.SetItemImage(row, DestinationColumn, ImageOf(SourceVariable));
}

void CFileCardPageDlg::OnSourceChosen()
{
    CComboBoxEx source(GetDlgItem(IDC_FILECARD_SOURCE));
    const int row = SelectedRow();
    const int chosen = source.GetCurSel();
    if (row < 0 || chosen < 0)
        return;
    const int code = static_cast<int>(source.GetItemData(chosen));
    // A new free text starts empty, as the row's text does.
    SetDlgItemText(IDC_FILECARD_TEXT, L"");
    // The row's text, icon and code must change together: OnRowSelection and SaveSettings
    // interpret the text by the code. They are written after the edit is cleared, so a change
    // notice from the edit that blanks a former free-text row is overwritten here.
    const CString text = code == FreeText ? CString() : source.GetItemText(chosen);
    CListCtrl list = List();
    list.SetItemText(row, SourceColumn, text);
    list.SetItemImage(row, SourceColumn, ImageOf(code));
    list.SetItemData(row, static_cast<DWORD_PTR>(code));
    ::EnableWindow(GetDlgItem(IDC_FILECARD_TEXT), code == FreeText);
}

void CFileCardPageDlg::OnEditChange(int id)
{
    if (id == IDC_FILECARD_TEXT)
        OnFreeTextEdited();
}

void CFileCardPageDlg::OnFreeTextEdited()
{
    const int row = SelectedRow();
    // The check of the code protects the other rows: OnRowSelection also blanks the edit for them,
    // and without the check that change could erase their source text.
    if (row >= 0 && List().GetItemData(row) == FreeText)
        List().SetItemText(row, SourceColumn, GetDlgItemText(IDC_FILECARD_TEXT));
}

// Replaces the rows with the stored rules. It must run after OnInitDialog, since rules are matched
// against the variables read there. A result other than S_OK, S_FALSE included, is returned before
// the list is touched.
HRESULT CFileCardPageDlg::LoadSettings(IQorTaskProperties* properties)
{
    try {
        ScopedVariant value;
        const HRESULT hr = properties->GetValue(ScopedBstr(FileCardDataName).get(), value.put());
        if (hr != S_OK)
            return hr;
        List().DeleteAllItems();
        for (const FileCardRule& rule : ParseFileCardData(TaskValueText(value.get()))) {
            const bool namesVariable = rule.code == SourceVariable;
            // A rule is shown if its code is known, its destination is a vault variable and, for a
            // variable source, that source is one too. With "Title" taking its value from
            // "Author", both names must be found. A skipped rule is also absent from the next
            // save, which writes the rows of the list.
            if (!IsKnownCode(rule.code) || !m_variableIds.count(rule.destination) ||
                (namesVariable && !m_variableIds.count(rule.text)))
                continue;
            // Variables and free texts show the stored text; a fixed source shows the caption
            // derived from its code.
            AddRow(rule.destination, rule.code,
                   namesVariable || rule.code == FreeText ? rule.text : FileCardSourceCaption(rule.code));
        }
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

// Gives the variable an empty text value when the task has none yet. Only S_FALSE leads to the
// write: an existing value is kept, and a failed query writes nothing.
void CFileCardPageDlg::EnsureValueById(IQorTaskProperties* properties, const std::wstring& variable)
{
    auto found = m_variableIds.find(variable);
    if (found == m_variableIds.end())
        return;
    ScopedVariant value;
    if (properties->GetValueById(found->second, value.put()) != S_FALSE)
        return;
    ScopedBstr empty(L"");
    VARIANT text;
    VariantInit(&text);
    text.vt = VT_BSTR;
    // The string stays owned by the ScopedBstr, so the VARIANT must not be cleared as well, which
    // would free it twice.
    text.bstrVal = empty.get();
    properties->SetValueById(found->second, text);
}

// Joins the rows, in list order, into one text and stores it under the name LoadSettings reads. An
// empty list stores an empty text, replacing the earlier rules. The result is that of the final
// SetValue; the calls made for the single variables do not affect it.
HRESULT CFileCardPageDlg::SaveSettings(IQorTaskProperties* properties)
{
    try {
        CListCtrl list = List();
        std::wstring data;
        for (int row = 0; row < list.GetItemCount(); ++row) {
            FileCardRule rule;
            rule.destination = list.GetItemText(row, DestinationColumn).GetString();
            rule.code = static_cast<int>(list.GetItemData(row));
            // Fixed sources are saved without text, since the load rebuilds their caption from the
            // code.
            if (rule.code == FreeText || rule.code == SourceVariable)
                rule.text = list.GetItemText(row, SourceColumn).GetString();
            data += FileCardLine(rule);
            EnsureValueById(properties, rule.destination);
            // A source variable needs its value entry just as the destination does; for a free
            // text the name lookup is not attempted.
            if (rule.code == SourceVariable)
                EnsureValueById(properties, rule.text);
        }
        ScopedBstr text(data);
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_BSTR;
        value.bstrVal = text.get();
        return properties->SetValue(ScopedBstr(FileCardDataName).get(), value);
    } catch (const _com_error& e) {
        return e.Error();
    }
}
