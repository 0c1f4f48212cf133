// CConversionSettingsPageDlg: the format list and its options, the path edit, the configuration and sheet tabs,
// the assembly and part tabs of 3D PDF, the reference choice, the collapsing of what the run-time prompt does not
// offer, and the task values of the page.
#include "setup/CConversionSettingsPageDlg.h"
#include <comdef.h>
#include <shellapi.h>
#include <uxtheme.h>
#include "CButton.h"
#include "CComboBoxEx.h"
#include "CRichEditCtrl.h"
#include "CTabCtrl.h"
#include "ComFailure.h"
#include "DPIHelper.h"
#include "Lexicon.h"
#include "MessageBoxSeam.h"
#include "SystemImageList.h"
#include "TaskValues.h"
#include "ThemeDialogTexture.h"
#include "VaultIcons.h"
#include "cad/AddInText.h"
#include "formats/CAdvancedConvOpDlg.h"
#include "formats/OutputFormats.h"
#include "run/OutputPathExample.h"
#include "run/UsedVariables.h"
#include "setup/PathPatterns.h"
#include "setup/SetupPageIds.h"

namespace {

// The first two messages come in and are answered by OnPrivateMessage; the third goes out to the
// parent window from ChangeFormat.
const UINT LeaveCheckMessage = WM_USER + 101;
const UINT SelectedRowMessage = WM_USER + 102;
const UINT FormatChangedMessage = WM_USER + 103;

// The kinds of document among the files of a launch (SelectedDocKinds).
const int AssemblyKind = 4;
// The kinds are separate bits, so one question can cover both: 4 | 8 = 12 asks for assemblies or
// parts.
const int PartKind = 8;

// The formats whose options every save stores, in the order they are stored.
const OutputFormatCode OptionFormats[] = {
    PdfFormat,  VistrelFormat, VrmlFormat, AcisFormat, ParasolidFormat, ParasolidBinaryFormat,
    IgesFormat, StepFormat,    StlFormat,  TifFormat,  PhotoshopFormat,
};

// The distance of a child page from the edges of its tab control's display area.
const int ChildPageMargin = 7;

// "SourceRefs": 1 the referenced version ("as built"), 2 the latest; +4 the user may change it.
const LONG AsBuiltRefs = 1;
// The stored number is a sum: 6 is the latest version with a choice left to the user, 1 the
// referenced version without one.
const LONG LatestRefs = 2;
const LONG RefsMayChange = 4;

// The tab icons, in the order of their indices.
const wchar_t* const TabIconNames[] = {L"PNG_CONFIG_SELECTED", L"PNG_SHEET", L"PNG_ASSEMBLY", L"PNG_PART"};
// These numbers follow the order of TabIconNames, in which BuildTabIcons adds the images. They
// also identify the tabs, whose positions change when others are removed, so each tab needs an
// image number of its own.
const int ConfsTabIcon = 0;
const int SheetsTabIcon = 1;
const int AsmTabIcon = 2;
const int PartTabIcon = 3;

// The shell's small icon of a file of the extension (attributes only, the file need not exist); -1 for none.
int ShellIconOf(const std::wstring& extension)
{
    if (extension.empty())
        return -1;
    SHFILEINFOW info = {};
    if (!SHGetFileInfoW(extension.c_str(), FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                        SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON))
        return -1;
    return info.iIcon;
}

// The first extension a caption's patterns name: after its first "(*" up to the first ";", or else ")".
std::wstring FirstExtension(const std::wstring& caption)
{
    // "3D PDF - MBD (*.pdf)" gives ".pdf", and a caption ending in "(*.tif;*.tiff)" gives ".tif".
    // A caption without a pattern gives an empty text, for which ShellIconOf returns -1.
    const size_t start = caption.find(L"(*");
    if (start == std::wstring::npos)
        return std::wstring();
    size_t end = caption.find(L';', start);
    if (end == std::wstring::npos)
        end = caption.find(L')', start);
    return caption.substr(start + 2, end == std::wstring::npos ? std::wstring::npos : end - start - 2);
}

}  // namespace

CConversionSettingsPageDlg::CConversionSettingsPageDlg(IQorVaultExtended* vault, IUnknown* task, bool pageMode,
                                                       HWND parent)
    : CDialog(IDD_CONVERSION_SETTINGS, parent), m_confsPage(pageMode), m_sheetsPage(pageMode),
      m_asmPage(vault, pageMode, nullptr), m_partPage(vault, pageMode, nullptr), m_task(task), m_pageMode(pageMode),
      m_vault(vault), m_parentWindow(parent)
{
    // The rich edit, extended combo box and tab classes must be registered before the dialog's
    // window is created, since a dialog template with an unknown control class fails to open.
    AfxInitRichEdit2();
    INITCOMMONCONTROLSEX classes = {sizeof classes, ICC_USEREX_CLASSES | ICC_TAB_CLASSES};
    InitCommonControlsEx(&classes);
}

// The child pages go before this page's window, whose children they are.
CConversionSettingsPageDlg::~CConversionSettingsPageDlg()
{
    m_confsPage.DestroyWindow();
    m_sheetsPage.DestroyWindow();
    m_asmPage.DestroyWindow();
    m_partPage.DestroyWindow();
}

void CConversionSettingsPageDlg::DoDataExchange(CDataExchange* pDX)
{
    m_pathEdit.mvDDX_Control(pDX, IDC_CONV_PATH);
}

BOOL CConversionSettingsPageDlg::OnInitDialog()
{
    // The base class comes first because its data exchange binds m_pathEdit, which the calls below
    // use.
    CDialog::OnInitDialog();
    gvPushDefaultFile(L"DVTaskAddIn");
    mbInitStrWnd(m_hWnd, L"ConversionSettingsPageDlg", true, L"", L"", L"");
    FillFormatList();

    RegisterPathPlaceholders(m_pathEdit);
    // The names are kept in a member because SaveSettings later looks for the same ones in the
    // path.
    m_variableNames = OfferedVariableNames(m_vault.Get());
    RegisterVariablePatterns(m_pathEdit, m_variableNames);
    m_pathEdit.mvRegisterCallback(this);

    // This matches the default of LoadSettings, which leaves the two choices as they are when
    // "SourceRefs" is not stored.
    CButton(GetDlgItem(IDC_CONV_REFS_LATEST)).SetCheck(BST_CHECKED);
    // The order of these three matters: the tabs refer to images by index, and BuildGroups needs
    // the windows of the child pages and the places of the controls.
    BuildTabIcons();
    CreateChildPages();
    BuildGroups();
    if (m_pageMode)
        RefreshExample();
    else
        ShowGroup(PathGroup, false);  // in setup the path is edited on the Output File Details page
    gvPopDefaultFile();
    return TRUE;
}

void CConversionSettingsPageDlg::FillFormatList()
{
    // The shell may add to its list while it looks an icon up: every row's icon first, then the copy.
    const size_t first = m_pageMode ? 1 : 0;
    std::vector<int> icons;
    for (size_t i = first; i < std::size(OutputFormats); ++i)
        icons.push_back(OutputFormats[i].code == Pdf3dFormat
                            ? -1
                            : ShellIconOf(FirstExtension(OutputFormatCaption(OutputFormats[i].code))));
    int pdf3dIcon = -1;
    // The copy keeps the shell's icon indices valid and lets the page append its own 3D PDF icon
    // without touching the shared system list. If the copy or the icon fails, the index stays -1.
    if (CopySystemSmallImageList(m_formatIcons)) {
        if (HICON icon = static_cast<HICON>(LoadVaultIcon(822, 1, 0x8000, 0, 0))) {
            pdf3dIcon = m_formatIcons.Add(icon);
            ::DestroyIcon(icon);
        }
    }
    CComboBoxEx list(GetDlgItem(IDC_CONV_FORMAT));
    list.SetImageList(m_formatIcons.GetSafeHandle());
    for (size_t i = first; i < std::size(OutputFormats); ++i) {
        const OutputFormatCode code = OutputFormats[i].code;
        const std::wstring caption = OutputFormatCaption(code);
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        item.iItem = static_cast<INT_PTR>(i - first);
        item.pszText = const_cast<wchar_t*>(caption.c_str());
        item.iImage = item.iSelectedImage = code == Pdf3dFormat ? pdf3dIcon : icons[i - first];
        // The format code is stored with the row, so that SelectedFormatCode does not depend on
        // the row's position, which differs between the two modes.
        item.lParam = code;
        list.InsertItem(&item);
    }
    // At run time no row is selected until LoadSettings runs, and SelectedFormatCode returns -1
    // until then.
    if (!m_pageMode)
        SelectRow(0);
}

void CConversionSettingsPageDlg::BuildTabIcons()
{
    const int edge = CDPIHelper::get()->getDesiredBitmapImageSz(3);
    m_tabIcons.Create(edge, edge, ILC_COLOR32 | ILC_MASK, 4, 0);
    for (const wchar_t* name : TabIconNames) {
        if (HICON icon = LoadVaultPngIconForDpi(name, 3)) {
            m_tabIcons.Add(icon);
            ::DestroyIcon(icon);
        }
    }
    // Both tab controls draw from the one list that m_tabIcons owns, so it has to live as long as
    // they do.
    CTabCtrl(GetDlgItem(IDC_CONV_CONF_TABS)).SetImageList(m_tabIcons.GetSafeHandle());
    CTabCtrl(GetDlgItem(IDC_CONV_ASM_TABS)).SetImageList(m_tabIcons.GetSafeHandle());
}

void CConversionSettingsPageDlg::CreateChildPages()
{
    CTabCtrl confTabs(GetDlgItem(IDC_CONV_CONF_TABS));
    confTabs.InsertItem(0, AddInText(55, L"Configurations").c_str(), ConfsTabIcon);
    confTabs.InsertItem(1, AddInText(56, L"Sheets").c_str(), SheetsTabIcon);
    CTabCtrl asmTabs(GetDlgItem(IDC_CONV_ASM_TABS));
    asmTabs.InsertItem(0, AddInText(147, L"Assembly").c_str(), AsmTabIcon);
    asmTabs.InsertItem(1, AddInText(146, L"Part").c_str(), PartTabIcon);

    m_confsPage.Create(IDD_CONFS_TEMPLATE, m_hWnd);
    m_sheetsPage.Create(IDD_SHEETS_TEMPLATE, m_hWnd);
    m_asmPage.Create(IDD_ASM_TEMPLATE, m_hWnd);
    m_partPage.Create(IDD_PART_TEMPLATE, m_hWnd);
    // Each page keeps its size, at the top left of its tab control's display area.
    const struct {
        CDialog* page;
        int tabsId;
    } pages[] = {{&m_confsPage, IDC_CONV_CONF_TABS},
                 {&m_sheetsPage, IDC_CONV_CONF_TABS},
                 {&m_asmPage, IDC_CONV_ASM_TABS},
                 {&m_partPage, IDC_CONV_ASM_TABS}};
    for (const auto& p : pages) {
        const RECT tabs = moGetCtrlPos(p.tabsId);
        // The rectangle of the first tab supplies the height of the tab row, so the tabs must have
        // been inserted already. With the control at (10, 200) and tabs 20 high, the page goes to
        // (17, 227).
        RECT item = {};
        CTabCtrl(GetDlgItem(p.tabsId)).GetItemRect(0, &item);
        ::SetWindowPos(p.page->GetSafeHwnd(), HWND_TOP, tabs.left + ChildPageMargin,
                       tabs.top + (item.bottom - item.top) + ChildPageMargin, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
        EnableThemeDialogTextureIfPresent(p.page->GetSafeHwnd(), ETDT_ENABLETAB);
    }
    // Only the page of each control's first tab starts visible, matching the tab that is selected
    // at the start.
    m_confsPage.ShowWindow(SW_SHOWNA);
    m_sheetsPage.ShowWindow(SW_HIDE);
    m_asmPage.ShowWindow(SW_SHOWNA);
    m_partPage.ShowWindow(SW_HIDE);
}

void CConversionSettingsPageDlg::BuildGroups()
{
    for (int id : {IDC_CONV_FORMAT_LABEL, IDC_CONV_FORMAT, IDC_CONV_OPTIONS})
        mvAddControl(FormatGroup, id);
    for (int id : {IDC_CONV_PATH_LABEL, IDC_CONV_PATH, IDC_CONV_INSERT, IDC_CONV_EXAMPLE})
        mvAddControl(PathGroup, id);
    mvAddControl(ConfTabsGroup, IDC_CONV_CONF_TABS);
    mvAddControl(ConfTabsGroup, m_confsPage.GetSafeHwnd());
    mvAddControl(ConfTabsGroup, m_sheetsPage.GetSafeHwnd());
    mvAddControl(AsmTabsGroup, IDC_CONV_ASM_TABS);
    mvAddControl(AsmTabsGroup, m_asmPage.GetSafeHwnd());
    mvAddControl(AsmTabsGroup, m_partPage.GetSafeHwnd());
    for (int id : {IDC_CONV_REFS_GROUP, IDC_CONV_REFS_AS_BUILT, IDC_CONV_REFS_LATEST, IDC_CONV_REFS_ALLOW})
        mvAddControl(ReferencesGroup, id);
    // The flags record what ShowGroup has been asked for, so they must agree with the real
    // visibility from the start.
    for (int group = FormatGroup; group <= ReferencesGroup; ++group)
        m_groupShown[group] = group != AsmTabsGroup;
    // The assembly and part tabs start hidden, as the template has them, and their pages with them.
    mvShowGroup(AsmTabsGroup, SW_HIDE);

    // A place reaches from its group's top to the next place's top (the last one to the page's bottom), so
    // that a collapse leaves the next group where the collapsed one began.
    const int tops[PlaceCount] = {moGetCtrlPos(IDC_CONV_FORMAT_LABEL).top, moGetCtrlPos(IDC_CONV_PATH_LABEL).top,
                                  moGetCtrlPos(IDC_CONV_CONF_TABS).top, moGetCtrlPos(IDC_CONV_REFS_GROUP).top};
    RECT client;
    ::GetClientRect(m_hWnd, &client);
    for (int place = 0; place < PlaceCount; ++place)
        m_placeHeight[place] = (place + 1 < PlaceCount ? tops[place + 1] : client.bottom) - tops[place];
}

// Shows or hides a group and, after set-up, closes or reopens the space it takes. The two tab
// groups occupy one place, which collapses only when both are hidden.
void CConversionSettingsPageDlg::ShowGroup(int group, bool show)
{
    mvShowGroup(group, show ? SW_SHOW : SW_HIDE);
    m_groupShown[group] = show;
    if (m_initializing)
        return;  // set-up shows and hides in place
    const int place = group == FormatGroup ? FormatPlace
                      : group == PathGroup ? PathPlace
                      : group == ReferencesGroup ? ReferencesPlace
                                                 : TabsPlace;
    const bool collapse = place == TabsPlace ? !m_groupShown[ConfTabsGroup] && !m_groupShown[AsmTabsGroup] : !show;
    // Repeated calls with the same outcome stop here; without this test the groups below would
    // move and the page would shrink again each time.
    if (collapse == m_placeCollapsed[place])
        return;
    m_placeCollapsed[place] = collapse;
    if (place == TabsPlace)
        m_tabsCollapsed = collapse;
    // Hiding a path group 80 high gives -80: the tab groups and the references move up by 80 and
    // the page gets 80 shorter. Showing it again reverses both.
    const int dy = collapse ? -m_placeHeight[place] : m_placeHeight[place];
    // Groups 3 and 4 share their place: both move whenever a place above them changes.
    static const int below[PlaceCount][4] = {{PathGroup, ConfTabsGroup, AsmTabsGroup, ReferencesGroup},
                                             {ConfTabsGroup, AsmTabsGroup, ReferencesGroup, 0},
                                             {ReferencesGroup, 0, 0, 0},
                                             {0, 0, 0, 0}};
    // A 0 in the table only fills up the row and stands for no group.
    for (int moved : below[place])
        if (moved)
            mvMoveGroup(moved, 0, dy);
    RECT page;
    ::GetWindowRect(m_hWnd, &page);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, page.right - page.left, page.bottom - page.top + dy,
                   SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Returns -1 while no row is selected; callers treat a negative code as no format.
int CConversionSettingsPageDlg::SelectedFormatCode() const
{
    const CComboBoxEx list(GetDlgItem(IDC_CONV_FORMAT));
    const int row = list.GetCurSel();
    return row == CB_ERR ? -1 : static_cast<int>(list.GetItemData(row));
}

std::wstring CConversionSettingsPageDlg::SelectedFormatCaption() const
{
    const int code = SelectedFormatCode();
    return code < 0 ? std::wstring() : OutputFormatCaption(static_cast<OutputFormatCode>(code));
}

// Setting the selection from code sends no change notification, so a caller that needs the page to
// follow must call ChangeFormat itself, as LoadSettings does.
void CConversionSettingsPageDlg::SelectRow(int index)
{
    CComboBoxEx(GetDlgItem(IDC_CONV_FORMAT)).SetCurSel(index);
}

bool CConversionSettingsPageDlg::IsChecked(int id) const
{
    return CButton(GetDlgItem(id)).GetCheck() == BST_CHECKED;
}

// Brings the page in line with the selected row: the option button, the tab group that belongs to
// the format, the child pages and, at run time, the example and the parent window. LoadSettings
// uses it as well as the user's choice in the list.
void CConversionSettingsPageDlg::ChangeFormat()
{
    const int code = SelectedFormatCode();
    mbEnableCtrl(IDC_CONV_OPTIONS, HasOptionPage(code));
    if (code == Pdf3dFormat) {
        ShowGroup(ConfTabsGroup, false);
        ShowAsmTabs();
    } else {
        ShowGroup(AsmTabsGroup, false);
        if (m_pageMode)
            RebuildConfTabs(code);
        else
            ShowGroup(ConfTabsGroup, true);
        ShowCurrentConfPage();
    }
    m_sheetsPage.SetFormat(code);
    m_confsPage.SetFormat(code);
    if (m_pageMode) {
        RefreshExample();
        if (m_parentWindow)
            ::SendMessageW(m_parentWindow, FormatChangedMessage, 0, 0);
    }
}

// Inserts only the tabs the user may use for this format and hides the group if none is left. Used
// at run time only; in setup both tabs stay.
void CConversionSettingsPageDlg::RebuildConfTabs(int code)
{
    CTabCtrl tabs(GetDlgItem(IDC_CONV_CONF_TABS));
    // The old selection is read before the tabs are deleted, as it cannot be found out afterwards.
    const int current = tabs.GetCurSel();
    const bool sheetsWasCurrent = current >= 0 && IsSheetsTab(current);
    const bool hadTwo = tabs.GetItemCount() == 2;
    tabs.DeleteAllItems();
    const bool sheets = m_sheetsPage.CanChangeOutput() ||
                        (m_sheetsPage.CanChangeMultiOutput() && (code == PdfFormat || code == VistrelFormat));
    const bool confs = m_confsPage.CanChangeOutput() || (m_confsPage.CanChangeMultiOutput() && code == VistrelFormat);
    if (sheets) {
        tabs.InsertItem(0, AddInText(56, L"Sheets").c_str(), SheetsTabIcon);
        tabs.SetCurSel(0);
    }
    if (confs) {
        // Inserted at place 0, this tab pushes an existing sheets tab to place 1, so
        // configurations come first when both are offered.
        tabs.InsertItem(0, AddInText(55, L"Configurations").c_str(), ConfsTabIcon);
        tabs.SetCurSel(0);
    }
    // The sheets tab stays selected only if both tabs existed before and both exist now; in other
    // cases the first tab is the current one.
    if (sheets && confs && hadTwo && sheetsWasCurrent)
        tabs.SetCurSel(1);
    // The flag tells ShowCurrentConfPage which page to show when fewer than two tabs are left.
    m_sheetsTabCurrent = sheets && (!confs || tabs.GetCurSel() == 1) ? 1 : 0;
    ShowGroup(ConfTabsGroup, sheets || confs);
}

bool CConversionSettingsPageDlg::IsSheetsTab(int index) const
{
    // A tab is known by its image, whatever its place: the sheets tab may be the first or the second.
    TCITEMW item = {};
    item.mask = TCIF_IMAGE;
    return CTabCtrl(GetDlgItem(IDC_CONV_CONF_TABS)).GetItem(index, &item) && item.iImage == SheetsTabIcon;
}

void CConversionSettingsPageDlg::ShowCurrentConfPage()
{
    const CTabCtrl tabs(GetDlgItem(IDC_CONV_CONF_TABS));
    // With two tabs the control's selection decides; with one or none, the flag last set by
    // RebuildConfTabs, OnTabSelChange or LoadSettings does.
    const bool sheets = tabs.GetItemCount() >= 2 && tabs.GetCurSel() >= 0 ? IsSheetsTab(tabs.GetCurSel())
                                                                          : m_sheetsTabCurrent != 0;
    const bool shown = m_groupShown[ConfTabsGroup];
    m_sheetsPage.ShowWindow(shown && sheets ? SW_SHOWNA : SW_HIDE);
    m_confsPage.ShowWindow(shown && !sheets ? SW_SHOWNA : SW_HIDE);
}

CTemplateViewsDlg& CConversionSettingsPageDlg::CurrentAsmPage()
{
    const CTabCtrl tabs(GetDlgItem(IDC_CONV_ASM_TABS));
    TCITEMW item = {};
    item.mask = TCIF_IMAGE;
    const int current = tabs.GetCurSel();
    const bool partTab = current >= 0 && tabs.GetItem(current, &item) && item.iImage == PartTabIcon;
    // A selection with parts and no assembly always uses the part page, even while the assembly
    // tab is still the selected one.
    const bool partsOnly = SelectionHolds(PartKind) && !SelectionHolds(AssemblyKind);
    return partTab || partsOnly ? static_cast<CTemplateViewsDlg&>(m_partPage) : m_asmPage;
}

// In setup the tabs are shown without conditions. At run time the current page must be open to
// change and the selection must hold an assembly or a part, or else the group is hidden.
void CConversionSettingsPageDlg::ShowAsmTabs()
{
    bool shown = !m_pageMode || m_asmPage.MayChange() || m_partPage.MayChange();
    if (m_pageMode && (!CurrentAsmPage().MayChange() || !SelectionHolds(AssemblyKind | PartKind)))
        shown = false;
    ShowGroup(AsmTabsGroup, shown);
    ShowCurrentAsmPage();
}

void CConversionSettingsPageDlg::ShowCurrentAsmPage()
{
    const CTemplateViewsDlg& current = CurrentAsmPage();
    const bool shown = m_groupShown[AsmTabsGroup];
    m_asmPage.ShowWindow(shown && &current == &m_asmPage ? SW_SHOWNA : SW_HIDE);
    m_partPage.ShowWindow(shown && &current == &m_partPage ? SW_SHOWNA : SW_HIDE);
}

// Leaves the run-time user only tabs that may be changed and that the files need. If both pages
// are changeable and only parts are selected, the assembly tab goes; if only the assembly page is
// changeable and an assembly is selected, the part tab goes.
void CConversionSettingsPageDlg::PruneAsmTabs()
{
    const bool assemblies = SelectionHolds(AssemblyKind);
    const bool parts = SelectionHolds(PartKind);
    bool offered = false;
    if (m_asmPage.MayChange() && m_partPage.MayChange()) {
        offered = assemblies || parts;
        if (!assemblies)
            RemoveAsmTab(AsmTabIcon);
        if (!parts)
            RemoveAsmTab(PartTabIcon);
    } else if (m_asmPage.MayChange() || m_partPage.MayChange()) {
        offered = m_asmPage.MayChange() ? assemblies : parts;
        if (offered)
            RemoveAsmTab(m_asmPage.MayChange() ? PartTabIcon : AsmTabIcon);
    }
    // A page whose tab is not offered is not counted as something the user may change.
    if (!offered) {
        // HasChangeableSettings asks the same two pages, so without this it could report a choice
        // that the user is never shown.
        m_asmPage.ClearMayChange();
        m_partPage.ClearMayChange();
    }
    ShowAsmTabs();
}

void CConversionSettingsPageDlg::RemoveAsmTab(int image)
{
    CTabCtrl tabs(GetDlgItem(IDC_CONV_ASM_TABS));
    // The tab is looked up by its image because its index shifts when another tab has been
    // removed.
    for (int index = 0; index < tabs.GetItemCount(); ++index) {
        TCITEMW item = {};
        item.mask = TCIF_IMAGE;
        if (tabs.GetItem(index, &item) && item.iImage == image) {
            tabs.DeleteItem(index);
            break;
        }
    }
    // Deleting the selected tab can leave none selected, so the first remaining one is chosen.
    tabs.SetCurSel(0);
}

// Returns true when the page must stay: it has no views selected and the user does not confirm
// that. The result serves both as the refusal of a tab change and as the answer to
// LeaveCheckMessage.
bool CConversionSettingsPageDlg::LeaveAsmTab()
{
    CTemplateViewsDlg& leaving = CurrentAsmPage();
    if (leaving.NoViewsSelected()) {
        const std::wstring question =
            AddInText(186, L"Are you sure you don't want to specify view(s) to publish at this time?");
        const std::wstring caption = AddInText(188, L"DRAVEX Corrin Administration");
        if (ShowMessageBox(m_hWnd, question.c_str(), caption.c_str(), MB_YESNO | MB_ICONQUESTION) != IDYES)
            return true;
    }
    // The page is hidden only once leaving is settled. OnTabSelChange or OnShowWindow makes the
    // right page visible again.
    leaving.ShowWindow(SW_HIDE);
    return false;
}

void CConversionSettingsPageDlg::ShowFormatOptions()
{
    const int code = SelectedFormatCode();
    if (!HasOptionPage(code))
        return;
    CAdvancedConvOpDlg options(m_task.Get(), static_cast<OutputFormatCode>(code), SelectedFormatCaption().c_str(),
                               m_hWnd, true);
    options.DoModal();
}

// The dialog objects serve here only to store the options of their format; DoModal is not called,
// so the user sees no window.
void CConversionSettingsPageDlg::StoreFormatDefaults()
{
    for (OutputFormatCode code : OptionFormats) {
        CAdvancedConvOpDlg options(m_task.Get(), code, L"", m_hWnd, false);
        options.StoreFormatDefaults();
    }
}

void CConversionSettingsPageDlg::RefreshExample()
{
    SetDlgItemText(IDC_CONV_EXAMPLE, MakeOutputPathExample(m_pathEdit, m_vault.Get(), *this).c_str());
}

void CConversionSettingsPageDlg::mvTextChanged(Blob*)
{
    // The call comes from the edit control while the user types, so a vault failure must not
    // travel back into it.
    try {
        RefreshExample();
        ReplaceVaultRootPrefix(m_pathEdit, m_vault.Get());
    } catch (const _com_error&) {
        // The example keeps its last text; the edit is the user's either way.
    }
}

void CConversionSettingsPageDlg::OnButtonClicked(int id)
{
    if (id == IDC_CONV_INSERT)
        m_pathEdit.mbShowMenu(IDC_CONV_INSERT, nullptr);
    else if (id == IDC_CONV_OPTIONS)
        ShowFormatOptions();
}

void CConversionSettingsPageDlg::OnComboSelChange(int id)
{
    if (id == IDC_CONV_FORMAT)
        ChangeFormat();
}

// True refuses the change of tab. Hiding comes first here, and OnTabSelChange then shows the page
// of the new tab.
bool CConversionSettingsPageDlg::OnTabSelChanging(int id)
{
    if (id == IDC_CONV_ASM_TABS)
        return LeaveAsmTab();
    // The page being left is hidden; the change goes ahead.
    if (id == IDC_CONV_CONF_TABS) {
        m_confsPage.ShowWindow(SW_HIDE);
        m_sheetsPage.ShowWindow(SW_HIDE);
    }
    return false;
}

void CConversionSettingsPageDlg::OnTabSelChange(int id)
{
    if (id == IDC_CONV_ASM_TABS) {
        ShowCurrentAsmPage();
        return;
    }
    if (id != IDC_CONV_CONF_TABS)
        return;
    const CTabCtrl tabs(GetDlgItem(IDC_CONV_CONF_TABS));
    // The flag is updated from the tab's image, so it stays right where the sheets tab is the
    // first or the only one.
    m_sheetsTabCurrent = tabs.GetCurSel() >= 0 && IsSheetsTab(tabs.GetCurSel()) ? 1 : 0;
    ShowCurrentConfPage();
}

// A leave check hides the current 3D PDF page, so it has to be shown again when the user comes
// back to this page.
void CConversionSettingsPageDlg::OnShowWindow(bool show, UINT)
{
    if (show && SelectedFormatCode() == Pdf3dFormat)
        ShowCurrentAsmPage();
}

// False tells the caller that the message was not handled and that result was left alone.
bool CConversionSettingsPageDlg::OnPrivateMessage(UINT message, WPARAM, LPARAM, LRESULT& result)
{
    if (message == LeaveCheckMessage)
        result = LeaveAsmTab() ? 1 : 0;
    else if (message == SelectedRowMessage)
        result = CComboBoxEx(GetDlgItem(IDC_CONV_FORMAT)).GetCurSel();
    else
        return false;
    return true;
}

// Loads the format, then the child pages, then the references. At run time it goes on to hide each
// group whose value is already fixed and sets m_changeable for each one left to the user.
HRESULT CConversionSettingsPageDlg::LoadSettings(IUnknown* task, int selectedDocKinds)
{
    try {
        m_selectedDocKinds = selectedDocKinds;
        m_sheetsTabCurrent = 0;

        // The stored caption, found in any letter case; else the first row.
        std::wstring caption;
        int found = -1;
        if (GetTaskText(task, L"FileFormat", caption)) {
            const CComboBoxEx list(GetDlgItem(IDC_CONV_FORMAT));
            for (int row = 0; row < list.GetCount() && found < 0; ++row)
                if (_wcsicmp(OutputFormatCaption(static_cast<OutputFormatCode>(list.GetItemData(row))).c_str(),
                             caption.c_str()) == 0)
                    found = row;
        }
        SelectRow(found < 0 ? 0 : found);

        // Each of these two pages is told the format before it loads its values. ChangeFormat
        // follows the loading because it asks the pages what the user may change.
        const int code = SelectedFormatCode();
        m_sheetsPage.SetFormat(code);
        m_sheetsPage.LoadSettings(task);
        m_confsPage.SetFormat(code);
        m_confsPage.LoadSettings(task);
        m_asmPage.LoadSettings(task);
        m_partPage.LoadSettings(task);
        ChangeFormat();
        // From here on ShowGroup also moves the groups below and resizes the page; before this it
        // only showed and hid in place.
        m_initializing = false;

        // The default of 2 + 4 = 6 applies when nothing is stored. A stored 5 means the referenced
        // version, still open to change.
        LONG refs = LatestRefs | RefsMayChange;
        const bool refsStored = GetTaskInteger(task, L"SourceRefs", refs);
        if (refsStored) {
            const bool asBuilt = (refs & AsBuiltRefs) != 0;
            CButton(GetDlgItem(IDC_CONV_REFS_AS_BUILT)).SetCheck(asBuilt ? BST_CHECKED : BST_UNCHECKED);
            CButton(GetDlgItem(IDC_CONV_REFS_LATEST)).SetCheck(asBuilt ? BST_UNCHECKED : BST_CHECKED);
        }
        CButton(GetDlgItem(IDC_CONV_REFS_ALLOW)).SetCheck((refs & RefsMayChange) ? BST_CHECKED : BST_UNCHECKED);

        if (!m_pageMode)
            return S_OK;
        bool promptOutput = true;
        GetTaskBoolean(task, L"PromptOutput", promptOutput);
        std::wstring path;
        if (GetTaskText(task, L"OutputPath", path))
            m_pathEdit.mvSetText(path.c_str());

        // Only the control is hidden. Its check mark stays, and SaveSettings reads it, so the
        // permission is still stored after a run-time edit.
        mbShowCtrl(IDC_CONV_REFS_ALLOW, false);
        // A stored format that matches a row is fixed by the setup, so the list disappears.
        if (found >= 0)
            ShowGroup(FormatGroup, false);
        else
            m_changeable = true;  // the user must choose the format
        if (promptOutput)
            m_changeable = true;
        else
            ShowGroup(PathGroup, false);
        if (refs & RefsMayChange)
            m_changeable = true;
        else
            ShowGroup(ReferencesGroup, false);
        // Tabs the set-up hid in place give their place up now; of the 3D PDF tabs only those remain that the
        // user may change and the selection needs.
        if (code == Pdf3dFormat)
            PruneAsmTabs();
        else if (!m_groupShown[ConfTabsGroup])
            ShowGroup(ConfTabsGroup, false);
        RefreshExample();
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

// Writes the page's values and then those of all four child pages, whatever the format is. A
// failure returns its code and leaves the values already written in place.
HRESULT CConversionSettingsPageDlg::SaveSettings(IUnknown* task)
{
    try {
        const std::wstring caption = SelectedFormatCaption();
        StoreFormatDefaults();
        SetTaskText(task, L"FileFormat", caption);
        // Latest version with the change allowed gives 2 + 4 = 6, the form that LoadSettings takes
        // apart again.
        SetTaskInteger(task, L"SourceRefs", (IsChecked(IDC_CONV_REFS_AS_BUILT) ? AsBuiltRefs : LatestRefs) +
                                                (IsChecked(IDC_CONV_REFS_ALLOW) ? RefsMayChange : 0));
        if (m_pageMode) {
            const std::wstring path = m_pathEdit.moGetText().GetString();
            SetTaskText(task, L"OutputPath", path);
            std::wstring secondPath;
            // A second path that is not stored stays empty and so adds no variables.
            GetTaskText(task, L"OutputPath2", secondPath);
            // CollectUsedVariables only appends, so names from an earlier save would remain
            // without this.
            m_usedVariables.clear();
            CollectUsedVariables(path, secondPath, m_variableNames, m_usedVariables);
            SetTaskText(task, L"UsedVariables", JoinUsedVariables(m_usedVariables));
        }
        m_sheetsPage.SaveSettings(task);
        m_confsPage.SaveSettings(task);
        m_asmPage.SaveSettings(task);
        m_partPage.SaveSettings(task);
    } catch (const _com_error& e) {
        return e.Error();
    }
    return S_OK;
}

// m_changeable covers the format, the path and the references as LoadSettings found them. Beyond
// that only the pages behind the current format's tabs count, after PruneAsmTabs has cleared those
// that are not offered.
bool CConversionSettingsPageDlg::HasChangeableSettings() const
{
    if (m_changeable)
        return true;
    if (SelectedFormatCode() == Pdf3dFormat)
        return m_asmPage.MayChange() || m_partPage.MayChange();
    return m_confsPage.CanChangeOutput() || m_sheetsPage.CanChangeOutput();
}
