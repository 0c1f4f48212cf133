// PrintUIDlg: start-up, the choices loaded from and saved into the task instance, the tabs, the layout and
// the callbacks through which the tree-list control pulls the files and references.
#include "print/PrintUIDlg.h"
#include <algorithm>
#include <cwchar>
#include <vector>
#include "AfxMessageBox.h"
#include "CComboBoxEx.h"
#include "CTabCtrl.h"
#include "ComBoundary.h"
#include "ComFailure.h"
#include "Lexicon.h"
#include "MessageBoxSeam.h"
#include "Str.h"
#include "TaskValues.h"
#include "TypedSafeArray.h"
#include "VaultErrorText.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "print/DrawingSystem.h"
#include "print/PaperSizes.h"
#include "print/PrintChoices.h"
#include "print/PrintIds.h"
#include "print/PrintListing.h"
#include "print/PrintUIPos.h"

namespace {

// Runs the modal print dialog on top of the task instance. Initialisation hides what the task does
// not leave open, and the data exchange loads the choices and later writes them back, finally
// replacing the command's file array with the ticked files. The tree-list control calls back into
// the dialog, and its request for root items runs the vault listing and rebuilds the item model.
// That model supplies both the copies total and the final selection, so the tree must be loaded
// before anything is saved. The instance has to exist before loading starts.
const wchar_t RefVersionType[] = L"__printer_refversiontype";
const wchar_t SelectionType[] = L"__printer_prseltype";
const wchar_t PrinterName[] = L"__printer_prname";
const wchar_t PrinterNameList[] = L"__printer_prnamelist";
const wchar_t DefaultPaperSize[] = L"__printer_defpapsize";
const wchar_t UserSizeChange[] = L"__printer_usersizechange";
const wchar_t DefaultOrientation[] = L"__printer_deforientation";
const wchar_t UserOrientChange[] = L"__printer_userorientchange";
const wchar_t CopyCount[] = L"__printer_copycount";
const wchar_t AutoSelectRefsType[] = L"__printer_autoselectrefstype";

const UINT IconFlags = 0x8000;
const int FilesTab = 0;
const int MarginsTab = 1;
const int MinimumWidth = 500;
const int MinimumHeight = 540;
const LONG TreeColumns[] = {0, 1, 2, 27, 29, 19, 4};
const LONG TreeOptions = 1024;
const LONG CheckColumnText = 6;

// Each edge has its own bit, so edges can be joined in one number: Left | Right | Bottom is 1 + 4
// + 8 = 13.
enum Anchor { Left = 1, Top = 2, Right = 4, Bottom = 8 };

// The selection type as the text parses with the C run-time (not a number: 0).
int ParsedSelectionType(IQorTaskInstance* instance)
{
    // An absent value gives 0 too, since empty text holds no digits, and digits before other
    // characters count: "2x" gives 2.
    return static_cast<int>(std::wcstol(ReadChoiceText(instance, SelectionType).c_str(), nullptr, 10));
}

bool SameNoCase(const Str& a, const Str& b)
{
    return a.CompareNoCase(b) == 0;
}

HICON LoadIcon(UINT number, int width, int height)
{
    return static_cast<HICON>(LoadVaultIcon(number, 1, IconFlags, width, height));
}

void ShowError(const wchar_t* prefix, HRESULT code)
{
    const std::wstring text = std::wstring(prefix) + static_cast<const wchar_t*>(GetVaultErrorText(code));
    AfxMessageBox(text.c_str(), MB_OK);
}

RECT ChildRect(HWND child, HWND parent)
{
    // A RECT is laid out as two POINTs, so one mapping call converts both corners; a null source
    // window stands for the screen.
    RECT rect;
    ::GetWindowRect(child, &rect);
    ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// The tab control is excluded from the erased background on Windows version 6 and later.
bool IsVersion6OrLater()
{
    return CurrentDrawingSystem().windowsVersion().dwMajorVersion >= 6;
}

}  // namespace

PrintUIDlg::PrintUIDlg(IQorVault*, QorCmd* cmd, SAFEARRAY** files, bool show, HWND parent)
    : CDllDlg(IDD_PRINT_UI, parent), m_files(files), m_cmd(cmd), m_show(show)
{
    // A failed query is not reported here; it leaves m_instance empty, which OnInitDialog tests
    // once it can show a message and end the dialog.
    if (cmd && cmd->taskObject)
        cmd->taskObject->QueryInterface(IID_PPV_ARGS(&m_instance));
}

PrintUIDlg::~PrintUIDlg()
{
    // The control was given this dialog as its callback object, so it is let go while the dialog's
    // members still exist.
    m_treeList.Reset();
    // The buttons and the window only refer to the icon handles sent to them, so the icons have to
    // last as long as the dialog does.
    for (HICON icon : {m_latestIcon, m_attachedIcon, m_smallIcon})
        if (icon)
            ::DestroyIcon(icon);
}

BOOL PrintUIDlg::OnInitDialog()
{
    gvPushDefaultFile(L"DVTaskAddIn");
    // The destructor pops the default file on each way out, the early returns included, so pushes
    // and pops stay paired.
    struct PopFile {
        ~PopFile() { gvPopDefaultFile(); }
    } popFile;
    mbInitStrWnd(m_hWnd, L"PrintUIDlg", false, L"", L"", L"");

    SetDlgItemText(IDOK, AddInText(92, L"Print").c_str());
    m_latestIcon = LoadIcon(258, 32, 32);
    m_attachedIcon = LoadIcon(259, 32, 32);
    ::SendDlgItemMessageW(m_hWnd, IDC_PRINTUI_LATEST, BM_SETIMAGE, IMAGE_ICON, reinterpret_cast<LPARAM>(m_latestIcon));
    ::SendDlgItemMessageW(m_hWnd, IDC_PRINTUI_ATTACHED, BM_SETIMAGE, IMAGE_ICON,
                          reinterpret_cast<LPARAM>(m_attachedIcon));
    mbAddToolTip(IDC_PRINTUI_LATEST, TSS_internal(124, L"TS", L"RefDlg", L"Latest version"));
    mbAddToolTip(IDC_PRINTUI_ATTACHED, TSS_internal(123, L"TS", L"RefDlg", L"Referenced version"));

    // Tested before the base class call below, because that call starts the data exchange and
    // LoadChoices reads the instance.
    if (!m_instance) {
        AfxMessageBox(L"Failed to get IQorTaskInstance ptr from QorCmd", MB_OK);
        EndDialog(IDCANCEL);
        return FALSE;
    }

    m_smallIcon = LoadIcon(257, 0, 0);
    ::SendMessageW(m_hWnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(m_smallIcon));
    const BOOL result = CDialog::OnInitDialog();
    m_images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1);
    // The order fixes the image indexes: 257 becomes image 0, used by the printers, and 442 image
    // 1, used by the paper sizes. The image list copies what it is given, so each icon can be
    // destroyed at once.
    for (UINT number : {257u, 442u}) {
        HICON icon = LoadIcon(number, 0, 0);
        m_images.Add(icon);
        if (icon)
            ::DestroyIcon(icon);
    }
    CComboBoxEx(GetDlgItem(IDC_PRINTUI_PRINTER)).SetImageList(m_images);
    CComboBoxEx(GetDlgItem(IDC_PRINTUI_PAPER_SIZE)).SetImageList(m_images);

    // Type 2, also assumed when the value is absent, leaves the version to the user. The answer is
    // kept in a member because saving overwrites the stored 2 with 1 or 0; if a save attempt is
    // refused later on, reading the value again would wrongly say that no choice is offered.
    m_versionButtonsShown = ReadChoiceNumber(m_instance.Get(), RefVersionType, 2) == 2;
    if (!m_versionButtonsShown) {
        for (int id : {IDC_PRINTUI_VERSION_LABEL, IDC_PRINTUI_LATEST, IDC_PRINTUI_ATTACHED})
            mbShowCtrl(id, false);
    }
    // One type equal to 1 is enough for the tab, and an absent value counts as 1. Types 0, 2 and 1
    // give the tab; 0, 0 and 2 do not.
    for (const wchar_t* type : {L"__printer_margintype", L"__printer_headertype", L"__printer_footertype"})
        m_hasMargins = m_hasMargins || ReadChoiceNumber(m_instance.Get(), type, 1) == 1;

    CTabCtrl tabs(GetDlgItem(IDC_PRINTUI_TABS));
    tabs.InsertItem(FilesTab, AddInText(16, L"Files").c_str());
    if (m_hasMargins)
        tabs.InsertItem(MarginsTab, AddInText(15, L"Margins").c_str());

    // The tree is needed even when the dialog is not to be shown, because its request for root
    // items fills m_items, and saving takes the selected files from there.
    if (!CreateTreeList()) {
        EndDialog(IDCANCEL);
        return FALSE;
    }
    // Without display the choices just loaded are saved straight away, and neither the anchors nor
    // the margins page are set up.
    if (!m_show) {
        UpdateData(TRUE);
        EndDialog(IDOK);
        return FALSE;
    }
    AnchorControls();
    if (m_hasMargins)
        CreateMarginsTab();

    // Shrinking the window by one pixel on each side and restoring it changes its size twice, so
    // OnSize runs with the anchors in place: a width of 600 goes to 598 and back to 600. The grip
    // is created only afterwards, and OnSize skips it until then.
    RECT window;
    ::GetWindowRect(m_hWnd, &window);
    ::MoveWindow(m_hWnd, window.left + 1, window.top + 1, window.right - window.left - 2,
                 window.bottom - window.top - 2, FALSE);
    ::MoveWindow(m_hWnd, window.left, window.top, window.right - window.left, window.bottom - window.top, TRUE);
    m_grip.Create(*this, IDC_PRINTUI_SIZE_GRIP);
    return result;
}

bool PrintUIDlg::CreateTreeList()
{
    HWND tabs = GetDlgItem(IDC_PRINTUI_TABS);
    HWND placeholder = GetDlgItem(IDC_PRINTUI_PLACEHOLDER);
    ::ShowWindow(placeholder, SW_HIDE);
    // The hidden placeholder only marks the spot. Its rectangle is taken relative to the tab
    // control, since that is the parent of the new control.
    const RECT frame = ChildRect(placeholder, tabs);
    try {
        Microsoft::WRL::ComPtr<IUnknown> unknown;
        ThrowIfFailed(::CoCreateInstance(CLSID_XRefTreeListCtrl, nullptr, CLSCTX_ALL, IID_IUnknown, &unknown));
        // CLSCTX_ALL also admits a server in another process; OleRun brings the object into its
        // running state before the control interface is asked for.
        ThrowIfFailed(::OleRun(unknown.Get()));
        ThrowIfFailed(unknown.As(&m_treeList));
        ScopedBstr name(L"PrintUIDlg");
        ThrowIfFailed(m_treeList->CreateInWindow(static_cast<LONG>(reinterpret_cast<LONG_PTR>(tabs)), frame.left,
                                                 frame.top, frame.right - frame.left, frame.bottom - frame.top,
                                                 this, name.get()));
        LONG window = 0;
        ThrowIfFailed(m_treeList->GetWindowHandle(&window));
        // Window handles have only 32 significant bits even in a 64-bit process, so passing them
        // as LONG loses nothing, and widening through LONG_PTR restores the sign extension.
        m_treeWindow = reinterpret_cast<HWND>(static_cast<LONG_PTR>(window));
        // The first load belongs to creation: if it fails, the message below appears and
        // OnInitDialog cancels the dialog.
        ThrowIfFailed(m_treeList->Reload());
    } catch (const _com_error& e) {
        const std::wstring text = std::wstring(L"Could not create the IXRefTreeListCtrl control.\n") +
                                  static_cast<const wchar_t*>(GetVaultErrorText(e.Error()));
        ShowMessageBox(m_hWnd, text.c_str(), L"Print Task", MB_OK | MB_ICONERROR);
        return false;
    }
    return true;
}

void PrintUIDlg::AnchorControls()
{
    const struct {
        int id;
        unsigned anchors;
    } anchors[] = {
        {IDC_PRINTUI_TABS, Left | Top | Right | Bottom},
        {IDC_PRINTUI_PLACEHOLDER, Left | Top | Right | Bottom},
        {IDC_PRINTUI_VERSION_LABEL, Top | Right},
        {IDC_PRINTUI_ATTACHED, Top | Right},
        {IDC_PRINTUI_LATEST, Top | Right},
        {IDC_PRINTUI_ORIENTATION, Left | Bottom},
        {IDC_PRINTUI_PORTRAIT, Left | Bottom},
        {IDC_PRINTUI_LANDSCAPE, Left | Bottom},
        {IDC_PRINTUI_PRINTER_LABEL, Left | Bottom},
        {IDC_PRINTUI_PAPER_SIZE_LABEL, Left | Bottom},
        {IDC_PRINTUI_COPIES, Left | Bottom},
        {IDC_PRINTUI_COPIES_LABEL, Left | Bottom},
        {IDC_PRINTUI_PRINTER, Left | Right | Bottom},
        {IDC_PRINTUI_PAPER_SIZE, Left | Right | Bottom},
        {IDC_PRINTUI_TOTAL, Left | Right | Bottom},
        {IDOK, Right | Bottom},
        {IDCANCEL, Right | Bottom},
        {IDC_PRINTUI_HELP, Right | Bottom},
    };
    for (const auto& anchor : anchors)
        mvFixCtrl(anchor.id, anchor.anchors);
    // The tree is a window of its own beside the placeholder, so it needs its own anchors, set by
    // handle instead of by control id.
    mvFixCtrl(m_treeWindow, Left | Top | Right | Bottom);
}

void PrintUIDlg::CreateMarginsTab()
{
    // Set before Create, so that the instance is there for whatever the page reads while it is
    // being created.
    m_margins.m_instance = m_instance;
    // A page that cannot be created does not end the dialog; the tab switch, the painting and OnOK
    // all test the page's handle before using it.
    if (!m_margins.Create(IDD_PRINT_UI_MARGINS, m_hWnd))
        return;
    ::ShowWindow(m_margins, SW_HIDE);
    HWND tabs = GetDlgItem(IDC_PRINTUI_TABS);
    RECT area = ChildRect(tabs, m_hWnd);
    // With FALSE the call turns the outer rectangle of the tab control into the area left for a
    // page. The page is a child of the dialog, not of the tab control, which is why the rectangle
    // is in dialog coordinates.
    CTabCtrl(tabs).AdjustRect(FALSE, &area);
    ::SetWindowPos(m_margins, HWND_TOP, area.left, area.top, area.right - area.left, area.bottom - area.top,
                   SWP_NOACTIVATE);
    mvFixCtrl(m_margins.GetSafeHwnd(), Left | Top | Right | Bottom);
}

void PrintUIDlg::LoadChoices()
{
    const int selectionType = ParsedSelectionType(m_instance.Get());
    // With type 2 the printer follows from the paper size, so the list stays unloaded and
    // disabled, and PaperSizeChanged puts in the one printer that applies.
    if (selectionType == 2) {
        mbEnableCtrl(IDC_PRINTUI_PRINTER, false);
        mbEnableCtrl(IDC_PRINTUI_PRINTER_LABEL, false);
    } else {
        LoadPrinters(selectionType);
    }
    LoadPaperSizes();
    const bool landscape = ReadChoiceNumber(m_instance.Get(), DefaultOrientation, 0) != 0;
    ::CheckRadioButton(m_hWnd, IDC_PRINTUI_PORTRAIT, IDC_PRINTUI_LANDSCAPE,
                       landscape ? IDC_PRINTUI_LANDSCAPE : IDC_PRINTUI_PORTRAIT);
    // Hiding the buttons does not clear them, but the save tests the same value and then leaves
    // the stored orientation alone.
    if (ReadChoiceNumber(m_instance.Get(), UserOrientChange, 1) == 0) {
        for (int id : {IDC_PRINTUI_PORTRAIT, IDC_PRINTUI_LANDSCAPE, IDC_PRINTUI_ORIENTATION})
            mbShowCtrl(id, false);
    }
    // Only 0 or an absent value presses the referenced version. A stored 2, which leaves the
    // choice open, starts with the latest one.
    const bool attached = ReadChoiceNumber(m_instance.Get(), RefVersionType, 0) == 0;
    ::CheckRadioButton(m_hWnd, IDC_PRINTUI_LATEST, IDC_PRINTUI_ATTACHED,
                       attached ? IDC_PRINTUI_ATTACHED : IDC_PRINTUI_LATEST);
    ::SetDlgItemInt(m_hWnd, IDC_PRINTUI_COPIES, 1, FALSE);
    // Has to come last, as it reads the paper size selected above and may replace the contents of
    // the printer box.
    PaperSizeChanged();
}

void PrintUIDlg::LoadPrinters(int selectionType)
{
    const Str chosen(ReadChoiceText(m_instance.Get(), PrinterName).c_str());
    const std::wstring list = ReadChoiceText(m_instance.Get(), PrinterNameList);
    std::vector<Str> names;
    bool present = false;
    // Splits at runs of CR and LF, so blank lines give no empty names: "A\r\n\r\nB" yields A and
    // B. A list without any name ends the loop before its first pass.
    for (size_t start = list.find_first_not_of(L"\r\n"); start != std::wstring::npos;) {
        const size_t end = list.find_first_of(L"\r\n", start);
        names.emplace_back(list.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start).c_str());
        present = present || SameNoCase(names.back(), chosen);
        start = end == std::wstring::npos ? end : list.find_first_not_of(L"\r\n", end);
    }
    // A stored printer that the list lacks is added, so that it can still be selected and is not
    // replaced by another one on saving.
    if (!chosen.IsEmpty() && !present)
        names.push_back(chosen);
    // The names are sorted here because an extended combo box does not sort its items; the
    // insertion below appends each at the end.
    std::stable_sort(names.begin(), names.end(), [](const Str& a, const Str& b) { return a.CompareNoCase(b) < 0; });

    CComboBoxEx printers(GetDlgItem(IDC_PRINTUI_PRINTER));
    // Without a stored printer no name matches, and the first in sorted order is selected.
    int selected = 0;
    for (const Str& name : names) {
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = -1;
        item.pszText = const_cast<wchar_t*>(name.c_str());
        item.iImage = item.iSelectedImage = 0;
        const int index = printers.InsertItem(&item);
        if (index >= 0 && SameNoCase(name, chosen))
            selected = index;
    }
    if (!names.empty())
        printers.SetCurSel(selected);
    // Type 0 fixes the printer: it is shown but cannot be changed.
    if (selectionType == 0)
        mbEnableCtrl(IDC_PRINTUI_PRINTER, false);
}

void PrintUIDlg::LoadPaperSizes()
{
    const LONG chosen = ReadChoiceNumber(m_instance.Get(), DefaultPaperSize, 10);
    CComboBoxEx sizes(GetDlgItem(IDC_PRINTUI_PAPER_SIZE));
    for (const PaperSizeEntry& entry : PaperSizeEntries) {
        if (!IsListedPaperSize(entry.id))
            continue;
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = -1;
        item.pszText = const_cast<wchar_t*>(entry.name);
        item.iImage = item.iSelectedImage = 1;
        // Unlisted sizes are skipped, so a position in the box says nothing about the id; the id
        // travels as item data for PaperSizeChanged and the save.
        item.lParam = entry.id;
        const int index = sizes.InsertItem(&item);
        // When the stored size is not among the listed ones nothing is selected, and the save then
        // leaves the stored size as it is.
        if (index >= 0 && entry.id == chosen)
            sizes.SetCurSel(index);
    }
    if (ReadChoiceNumber(m_instance.Get(), UserSizeChange, 1) == 0)
        mbEnableCtrl(IDC_PRINTUI_PAPER_SIZE, false);
}

void PrintUIDlg::PaperSizeChanged()
{
    CComboBoxEx sizes(GetDlgItem(IDC_PRINTUI_PAPER_SIZE));
    const int selected = sizes.GetCurSel();
    // With the other selection types the printer does not depend on the size, and without a
    // selected size there is no value name to look up.
    if (ParsedSelectionType(m_instance.Get()) != 2 || selected < 0)
        return;
    ScopedVariant value;
    // A missing value, or one that is not convertible to text, returns before the box is emptied,
    // so the previous printer stays visible.
    if (!ReadChoice(m_instance.Get(), PaperSizeValueName(static_cast<PaperSizeId>(sizes.GetItemData(selected))), value))
        return;
    std::wstring printer;
    try {
        printer = TaskValueText(value.get());
    } catch (const _com_error&) {
        return;
    }
    // This only displays the printer: the save writes a printer name for selection type 1 alone.
    CComboBoxEx printers(GetDlgItem(IDC_PRINTUI_PRINTER));
    printers.ResetContent();
    COMBOBOXEXITEMW item = {};
    item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
    item.iItem = -1;
    item.pszText = const_cast<wchar_t*>(printer.c_str());
    printers.SetCurSel(printers.InsertItem(&item));
}

void PrintUIDlg::UpdateCopiesTotal()
{
    if (!m_hWnd)
        return;
    // An empty or unreadable field counts as 0, so the total drops to 0 while the number is being
    // retyped. Three copies of four ticked files give 12.
    const UINT copies = ::GetDlgItemInt(m_hWnd, IDC_PRINTUI_COPIES, nullptr, FALSE);
    const UINT total = copies * static_cast<UINT>(m_items.CountTicked());
    Str text(AddInText(126, L"Total: %1").c_str());
    text.ReplaceProtected(L"%1", std::to_wstring(total).c_str(), L"%%");
    SetDlgItemText(IDC_PRINTUI_TOTAL, text);
}

bool PrintUIDlg::LatestPressed() const
{
    return ::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_LATEST) == BST_CHECKED;
}

void PrintUIDlg::OnButtonClicked(int id)
{
    if (id == IDC_PRINTUI_HELP) {
        mzbShowHelp(m_hWnd, L"PrintUIDlg", L"DVTaskAddIn", 0);
        return;
    }
    if (id != IDC_PRINTUI_LATEST && id != IDC_PRINTUI_ATTACHED)
        return;
    // The listing follows the button now pressed; the ticks of the items listed again stay.
    const HRESULT hr = m_treeList ? m_treeList->Reload() : S_OK;
    if (FAILED(hr))
        ShowError(L"", hr);
}

void PrintUIDlg::OnComboSelChange(int id)
{
    if (id == IDC_PRINTUI_PAPER_SIZE)
        PaperSizeChanged();
}

void PrintUIDlg::OnEditChange(int id)
{
    if (id == IDC_PRINTUI_COPIES)
        UpdateCopiesTotal();
}

void PrintUIDlg::OnTabSelChange(int)
{
    const bool files = CTabCtrl(GetDlgItem(IDC_PRINTUI_TABS)).GetCurSel() == FilesTab;
    // Either handle can be null, the margins page's when there is no such tab or its creation
    // failed, so each is tested before use.
    HWND margins = m_margins.GetSafeHwnd();
    if (m_treeWindow)
        ::ShowWindow(m_treeWindow, files ? SW_SHOW : SW_HIDE);
    if (margins)
        ::ShowWindow(margins, files ? SW_HIDE : SW_SHOW);
    // Focus moves to the page now visible, as the hidden one could otherwise keep it.
    HWND focus = files ? m_treeWindow : margins;
    if (focus)
        ::SetFocus(focus);
}

void PrintUIDlg::OnSize(UINT, int, int)
{
    mvUpdateFixedCtrls();
    // Size messages also arrive before OnInitDialog has created the grip.
    if (m_grip.GetSafeHwnd())
        m_grip.MoveToCorner();
}

void PrintUIDlg::OnGetMinMaxInfo(MINMAXINFO& info)
{
    info.ptMinTrackSize.x = MinimumWidth;
    info.ptMinTrackSize.y = MinimumHeight;
}

void PrintUIDlg::OnEraseBkgnd(HDC dc)
{
    HWND tabs = GetDlgItem(IDC_PRINTUI_TABS);
    if (!::IsWindowVisible(tabs))
        return;
    HWND margins = m_margins.GetSafeHwnd();
    // One window at most is cut out of the area to be erased, so that the background is not
    // painted beneath it and does not flicker. Before version 6 that is the page now visible, the
    // tree or the margins, and the tab control itself is erased.
    HWND excluded = nullptr;
    if (IsVersion6OrLater())
        excluded = tabs;
    else if (m_treeWindow && ::IsWindowVisible(m_treeWindow))
        excluded = m_treeWindow;
    else if (margins && ::IsWindowVisible(margins))
        excluded = margins;
    if (!excluded)
        return;
    const RECT rect = ChildRect(excluded, m_hWnd);
    ::ExcludeClipRect(dc, rect.left, rect.top, rect.right, rect.bottom);
}

void PrintUIDlg::OnOK()
{
    // The margins page goes first. If it refuses, the dialog stays open before any choice of the
    // main dialog is written; if the main dialog refuses afterwards, the margins page has already
    // done its save.
    if (m_hasMargins && m_margins.GetSafeHwnd() && !m_margins.UpdateData(TRUE))
        return;
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}

void PrintUIDlg::CheckWrite(CDataExchange* pDX, int focusId, HRESULT hr)
{
    if (SUCCEEDED(hr))
        return;
    AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(hr)), MB_OK);
    pDX->PrepareCtrl(focusId);
    // Fail leaves by an exception, so nothing after the failed write is carried out, while the
    // values written before it stay in the instance.
    pDX->Fail();
}

void PrintUIDlg::DoDataExchange(CDataExchange* pDX)
{
    // Makes the tab control the place the focus returns to when a later failure names no control
    // of its own, as when no file is ticked.
    pDX->PrepareCtrl(IDC_PRINTUI_TABS);
    if (!pDX->m_bSaveAndValidate) {
        LoadChoices();
        return;
    }
    IQorTaskInstance* instance = m_instance.Get();
    // While the version buttons are shown, every attempt writes the button pressed now.
    if (m_versionButtonsShown)
        CheckWrite(pDX, IDC_PRINTUI_PORTRAIT, WriteChoiceNumber(instance, RefVersionType, LatestPressed() ? 1 : 0));
    // The orientation is written only when the user may change it; 0 for portrait and 1 for
    // landscape match the test in LoadChoices.
    if (ReadChoiceNumber(instance, UserOrientChange, 1) != 0) {
        const bool portrait = ::IsDlgButtonChecked(m_hWnd, IDC_PRINTUI_PORTRAIT) == BST_CHECKED;
        CheckWrite(pDX, IDC_PRINTUI_PORTRAIT, WriteChoiceNumber(instance, DefaultOrientation, portrait ? 0 : 1));
    }
    // An absent type counts as 1, so a printer is then required. For other types the stored name
    // is neither checked nor changed.
    if (ReadChoiceNumber(instance, SelectionType, 1) == 1) {
        CComboBoxEx printers(GetDlgItem(IDC_PRINTUI_PRINTER));
        const int selected = printers.GetCurSel();
        const CString printer = selected >= 0 ? printers.GetItemText(selected) : CString();
        if (printer.IsEmpty()) {
            ShowMessageBox(m_hWnd, AddInText(168, L"No printer selected.").c_str(),
                           TSS_internal(0, L"PrintUIDlg", nullptr, L"Print"), MB_OK | MB_ICONINFORMATION);
            pDX->PrepareCtrl(IDC_PRINTUI_PRINTER);
            pDX->Fail();
        }
        CheckWrite(pDX, IDC_PRINTUI_PRINTER, WriteChoiceText(instance, PrinterName, printer));
    }
    CComboBoxEx sizes(GetDlgItem(IDC_PRINTUI_PAPER_SIZE));
    const int size = sizes.GetCurSel();
    if (ReadChoiceNumber(instance, UserSizeChange, 1) != 0 && size >= 0)
        CheckWrite(pDX, IDC_PRINTUI_PAPER_SIZE,
                   WriteChoiceNumber(instance, DefaultPaperSize, static_cast<LONG>(sizes.GetItemData(size))));
    // Read as signed, so that "-3" arrives as -3 and is refused below, together with 0 and an
    // empty field, which also reads as 0.
    const int copies = static_cast<int>(::GetDlgItemInt(m_hWnd, IDC_PRINTUI_COPIES, nullptr, TRUE));
    if (copies < 1) {
        AfxMessageBox(AddInText(125, L"Enter number of copies to print.").c_str(), MB_OK);
        pDX->PrepareEditCtrl(IDC_PRINTUI_COPIES);
        pDX->Fail();
    }
    CheckWrite(pDX, IDC_PRINTUI_COPIES, WriteChoiceNumber(instance, CopyCount, copies));
    // Stands last because it replaces the command's files; a refusal further up leaves them
    // untouched.
    if (!BuildSelectedFiles())
        pDX->Fail();
}

bool PrintUIDlg::BuildSelectedFiles()
{
    if (m_items.CountTicked() == 0) {
        AfxMessageBox(AddInText(166, L"Please select at least one file.").c_str(), MB_OK);
        return false;
    }
    try {
        // The new array is complete before the old one is destroyed, so an exception while
        // building it leaves the command's files as they were.
        SAFEARRAY* selected = m_items.MakeSelectedFiles();
        if (*m_files)
            SafeArrayDestroy(*m_files);
        *m_files = selected;
    } catch (const _com_error& e) {
        ShowError(L"", e.Error());
        return false;
    }
    return true;
}

STDMETHODIMP PrintUIDlg::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IFileRefCmd)) {
        *out = static_cast<IFileRefCmd*>(this);
        // The dialog lives on the stack of ShowPrintDialog, so its lifetime does not follow the
        // references handed out here.
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP PrintUIDlg::GetColumns(SAFEARRAY** shown, SAFEARRAY** asked, LONG* options)
{
    if (!shown || !asked || !options)
        return E_INVALIDARG;
    return ComBoundary([&]() -> HRESULT {
        // The control receives two arrays of its own with the same columns. Both are built before
        // the first output is set, so a failed allocation does not hand out only one of them.
        TypedSafeArray<LONG> first(VT_I4, static_cast<ULONG>(std::size(TreeColumns)));
        TypedSafeArray<LONG> second(VT_I4, static_cast<ULONG>(std::size(TreeColumns)));
        for (size_t i = 0; i < std::size(TreeColumns); ++i)
            first.Data()[i] = second.Data()[i] = TreeColumns[i];
        *shown = first.Detach();
        *asked = second.Detach();
        *options = TreeOptions;
        return S_OK;
    });
}

STDMETHODIMP PrintUIDlg::GetRootItems(LONG, IUnknown** position)
{
    if (!position)
        return E_INVALIDARG;
    return ComBoundary([&]() -> HRESULT {
        *position = nullptr;
        Microsoft::WRL::ComPtr<IQorVault> vault;
        // Both wrappers start empty and are filled by the listing through their out parameters.
        TypedSafeArray<ListingColumnRecord> columns(TypedSafeArray<ListingColumnRecord>::Attach{}, nullptr, true);
        TypedSafeArray<ListingRowRecord> rows(TypedSafeArray<ListingRowRecord>::Attach{}, nullptr, true);
        try {
            if (!m_cmd->vault)
                ThrowComError(E_NOINTERFACE, nullptr);
            ThrowIfFailed(m_cmd->vault->QueryInterface(IID_PPV_ARGS(&vault)));
            RunPrintListing(vault.Get(), *m_files, LatestPressed(), m_items, columns, rows);
        } catch (const _com_error& e) {
            // Shown here as well as returned, so the user learns that it was the listing that
            // failed, whatever the control does with the code.
            ShowError(L"Failed to read information about selected files.\n", e.Error());
            return e.Error();
        }
        m_items.Build(columns.Data(), columns.Count(), rows.Data(), rows.Count(),
                      ReadChoiceNumber(m_instance.Get(), AutoSelectRefsType, 1));
        *position = PrintUIPos::Create(m_items.Roots());
        // The rebuilt items can have another number of ticks, so the total has to follow.
        UpdateCopiesTotal();
        return S_OK;
    });
}

STDMETHODIMP PrintUIDlg::GetNextItem(LONG, IUnknown* position, IUnknown** item)
{
    if (!position || !item)
        return E_INVALIDARG;
    return ComBoundary([&]() { return FileRefItemImp::NextOf(position, *this, item); });
}

STDMETHODIMP PrintUIDlg::GetText(LONG number, BSTR* text)
{
    if (number == CheckColumnText && text)
        *text = SysAllocString(TSS_internal(92, L"TS", L"DVTaskAddIn", L"Print"));
    return E_NOTIMPL;
}

bool ShowPrintDialog(IQorVault* vault, QorCmd* cmd, SAFEARRAY** files, bool show)
{
    if (!cmd) {
        ShowMessageBox(nullptr, L"QorCmd struct is NULL", L"DRAVEX Print Add-In", MB_OK | MB_SYSTEMMODAL);
        return false;
    }
    // Saving can replace the array behind `files`, so the caller must read the pointer again
    // afterwards and not use an earlier copy.
    PrintUIDlg dialog(vault, cmd, files, show, reinterpret_cast<HWND>(static_cast<LONG_PTR>(cmd->window)));
    return dialog.DoModal() == IDOK;
}
