// The conversion settings page: the format list, what setup shows and stores (with every format's options),
// what the run-time prompt offers and hides, the configuration and sheet tabs, the assembly and part tabs of
// 3D PDF with their leave check, the options button, and the example line of the output path.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>
#include <algorithm>
#include <set>
#include "CAtlDllModule.h"
#include "ComboChoice.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "OptionKeyTable.h"
#include "SetupFixture.h"
#include "WindowFacts.h"
#include "formats/FormatIds.h"
#include "setup/CConversionSettingsPageDlg.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// The run-time page sends this to its parent when the format changes. WM_USER + 103 is 0x467,
// which lies in the range that ParentWindow records.
const UINT FormatChanged = WM_USER + 103;

// A window that the run-time page is made on; it keeps the private messages it gets.
class ParentWindow {
public:
    ParentWindow()
    {
        // Registering a class name a second time fails and gives 0, yet a new ParentWindow is made
        // for each test. The static local registers the class at the first construction and hands
        // the same atom to the later ones.
        static const ATOM atom = [] {
            WNDCLASSW type = {};
            type.lpfnWndProc = Proc;
            type.hInstance = GetModuleHandleW(nullptr);
            type.lpszClassName = L"ConversionPageParent";
            return RegisterClassW(&type);
        }();
        // The window is made without WS_VISIBLE and is not shown, so IsWindowVisible would be
        // false for everything on it. That is why Visible looks at a window's own style bit.
        m_window = CreateWindowExW(0, MAKEINTATOM(atom), L"Launch", WS_OVERLAPPEDWINDOW, 0, 0, 640, 720, nullptr,
                                   nullptr, GetModuleHandleW(nullptr), nullptr);
        // Proc already runs during CreateWindowExW, before this pointer is set, and so has to cope
        // with null. From here on the window refers to this object, which must therefore stay at
        // its address.
        SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ParentWindow() { DestroyWindow(m_window); }
    HWND Get() const { return m_window; }
    std::vector<UINT> messages;

private:
    static LRESULT CALLBACK Proc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        auto* self = reinterpret_cast<ParentWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
        // WM_USER up to 0x7FFF is the range for the private messages of a window class; WM_APP
        // begins at 0x8000. Ordinary window messages lie below it and are not kept, so a test can
        // count the page's notifications exactly.
        if (self && message >= WM_USER && message < 0x8000)
            self->messages.push_back(message);
        return DefWindowProcW(window, message, wParam, lParam);
    }
    HWND m_window;
};

// The code is the row's item data, not its index: at run time the first row already carries code
// 1. -1 means that no row is selected.
long SelectedCode(HWND page)
{
    const LRESULT row = SendDlgItemMessageW(page, IDC_CONV_FORMAT, CB_GETCURSEL, 0, 0);
    return row == CB_ERR ? -1 : static_cast<long>(SendDlgItemMessageW(page, IDC_CONV_FORMAT, CB_GETITEMDATA, row, 0));
}

// Chooses the row of the code as the user does: the list tells the page.
void ChooseCode(HWND page, long code)
{
    // The notification matters. CB_SETCURSEL alone sends no CBN_SELCHANGE, and the page would keep
    // the tabs and the options button as they were for the former format.
    EXPECT_TRUE(ChooseComboData(page, IDC_CONV_FORMAT, code)) << "no row of code " << code;
}

std::vector<std::wstring> TabCaptions(HWND page, int id)
{
    HWND tabs = GetDlgItem(page, id);
    std::vector<std::wstring> captions;
    const int count = static_cast<int>(SendMessageW(tabs, TCM_GETITEMCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        wchar_t text[64] = {};
        TCITEMW item = {};
        item.mask = TCIF_TEXT;
        item.pszText = text;
        item.cchTextMax = 64;
        SendMessageW(tabs, TCM_GETITEMW, i, reinterpret_cast<LPARAM>(&item));
        captions.push_back(text);
    }
    return captions;
}

int CurrentTab(HWND page, int id = IDC_CONV_CONF_TABS)
{
    return static_cast<int>(SendDlgItemMessageW(page, id, TCM_GETCURSEL, 0, 0));
}

// A click on a tab: the tab control asks first and, unless the page refuses, changes and tells. False when the
// page kept the current tab.
bool ClickTab(HWND page, int index, int id = IDC_CONV_CONF_TABS)
{
    HWND tabs = GetDlgItem(page, id);
    // TCM_SETCURSEL changes the tab without sending TCN_SELCHANGING or TCN_SELCHANGE, so both are
    // sent by hand. A nonzero answer to the first means that the page refuses, and the control is
    // then left as it is.
    NMHDR header = {tabs, static_cast<UINT_PTR>(id), static_cast<UINT>(TCN_SELCHANGING)};
    if (SendMessageW(page, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header)))
        return false;
    // The control changes between the two notifications, as it does with a real click: a page that
    // asks for the current tab on TCN_SELCHANGE has to get the new index.
    SendMessageW(tabs, TCM_SETCURSEL, index, 0);
    header.code = static_cast<UINT>(TCN_SELCHANGE);
    SendMessageW(page, WM_NOTIFY, id, reinterpret_cast<LPARAM>(&header));
    return true;
}

bool Visible(HWND window)
{
    return HasVisibleStyle(window);
}

bool Visible(HWND page, int id)
{
    return HasVisibleStyle(GetDlgItem(page, id));
}

RECT Place(HWND window)
{
    return PlaceInParent(window);
}

// The configurations, sheets, assembly and part pages among the page's children.
struct ChildPages {
    HWND confs = nullptr;
    HWND sheets = nullptr;
    HWND assembly = nullptr;
    HWND part = nullptr;
};
ChildPages ChildPagesOf(HWND page)
{
    ChildPages pages;
    for (HWND child = GetWindow(page, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT)) {
        if (GetDlgItem(child, IDC_ASM_TEMPLATE_FIRST))
            pages.assembly = child;
        if (GetDlgItem(child, IDC_PART_TEMPLATE_FIRST))
            pages.part = child;
        // The configurations and sheets pages share this group's control id, so the caption tells
        // them apart. Anything but "Sheets to output" counts as the configurations page; a change
        // of that caption has to be made here too.
        if (!GetDlgItem(child, IDC_CHOICE_OUTPUT_GROUP))
            continue;
        (ControlText(child, IDC_CHOICE_OUTPUT_GROUP) == L"Sheets to output" ? pages.sheets : pages.confs) = child;
    }
    return pages;
}

// Types into the path edit as the user does.
void TypePath(HWND page, const wchar_t* text)
{
    HWND edit = GetDlgItem(page, IDC_CONV_PATH);
    // 0 to -1 selects the entire text. EM_REPLACESEL then replaces it in one go and makes the edit
    // send EN_CHANGE, so the page hears of it as it hears of typing. An empty text deletes the
    // path.
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(text));
}

class ConversionPage : public SetupFixture {
protected:
    // A run-time page over an instance of a task with the values, loaded for the kinds.
    std::unique_ptr<CConversionSettingsPageDlg> RunTimePage(const std::map<std::wstring, HostVariant>& values,
                                                            int kinds, testhost::TaskRecord** made = nullptr)
    {
        // The order matters: the values go into the setup record, the instance is made from that
        // record, and the page loads from the instance.
        testhost::TaskRecord& setup = Task(1);
        for (const auto& value : values)
            setup.values[value.first] = value.second;
        testhost::TaskRecord& instance = host.AddTaskInstance(setup);
        if (made)
            *made = &instance;
        ComPtr<IQorVaultExtended> vault;
        EXPECT_EQ(host.Vault().As(&vault), S_OK);
        ComPtr<IDispatch> object = host.TaskInstanceObject(instance);
        auto page = std::make_unique<CConversionSettingsPageDlg>(vault.Get(), object.Get(), true, parent.Get());
        EXPECT_TRUE(page->Create(IDD_CONVERSION_SETTINGS, parent.Get()));
        // The window exists before the load, which sets up its controls. The kinds are a set of
        // bits: 4 for assemblies, 8 for parts and 16 for other files, so 12 stands for assemblies
        // and parts together.
        EXPECT_EQ(page->LoadSettings(object.Get(), kinds), S_OK);
        return page;
    }
    static std::wstring StoredText(const testhost::TaskRecord& task, const wchar_t* name)
    {
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_BSTR ? std::wstring(value->get().bstrVal) : L"(none)";
    }
    static long StoredInt(const testhost::TaskRecord& task, const wchar_t* name)
    {
        // Only VT_I4 counts. A BOOL or a number stored as text gives -1, the same as an absent
        // value, so a check of the result is also a check of the type.
        const HostVariant* value = task.Value(name);
        return value && value->Type() == VT_I4 ? value->get().lVal : -1;
    }

    // A member of the fixture outlives the locals of the test body, so the pages made on this
    // window are destroyed before it.
    ParentWindow parent;
};

// Fixed choices of the configurations and sheets pages: nothing there for the user to change.
std::map<std::wstring, HostVariant> Fixed(std::map<std::wstring, HostVariant> values)
{
    // emplace leaves an existing entry alone, so what the test passes in wins: with OutputSheets 3
    // given, the 3 stays and OutputConfs 2, FileConfs 4 and the others are added. FileFormat is
    // not filled in, so Fixed({}) still lets the user choose the format.
    for (const wchar_t* name : {L"OutputConfs", L"OutputSheets"})
        values.emplace(name, HostVariant::Int(2));
    for (const wchar_t* name : {L"FileConfs", L"FileSheets"})
        values.emplace(name, HostVariant::Int(4));
    values.emplace(L"SourceRefs", HostVariant::Int(2));
    values.emplace(L"PromptOutput", HostVariant::Bool(false));
    return values;
}

TEST_F(ConversionPage, SetupShowsAndStoresTheFormatAndReferences)
{
    // SourceRefs has two parts: 1 for as built or 2 for the latest version, plus 4 when the user
    // may change it. So 6 is 2 + 4, latest and changeable, 5 is 1 + 4, and plain 1 and 2 are
    // fixed. The boxes and saved numbers of the rows follow from that.
    const struct {
        const char* why;
        const wchar_t* format;  // stored "FileFormat", or null
        long refs;              // stored "SourceRefs", or -1
        long shownCode;
        bool asBuilt, allow;
        long chosenCode;  // -1: left as shown
        const wchar_t* savedFormat;
        long savedRefs;
    } cases[] = {
        {"a new task: the prompt row, the latest version, changeable", nullptr, -1, 0, false, true, -1,
         L"<Prompt the user>", 6},
        {"a caption in another letter case selects its row", L"adobe pdf (*.PDF)", 2, 5, false, false, -1,
         L"Adobe PDF (*.pdf)", 2},
        {"a caption of another language is not found", L"PDF d'Adobe (*.pdf)", 5, 0, true, true, -1,
         L"<Prompt the user>", 5},
        {"the referenced version, fixed, and STEP chosen", L"ACIS (*.sat)", 1, 3, true, false, 18, L"STEP (*.step)",
         1},
        {"3D PDF", L"3D PDF - MBD (*.pdf)", 6, 1, false, true, -1, L"3D PDF - MBD (*.pdf)", 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testhost::TaskRecord& task = Task(1);
        if (c.format)
            task.values[L"FileFormat"] = HostVariant::Text(c.format);
        if (c.refs >= 0)
            task.values[L"SourceRefs"] = HostVariant::Int(c.refs);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK);
        ASSERT_EQ(frame->Pages().size(), 4u);
        EXPECT_EQ(frame->Pages()[1].caption, L"Conversion Settings");
        HWND page = frame->PageWindow(1);
        EXPECT_EQ(SelectedCode(page), c.shownCode);
        EXPECT_EQ(SendDlgItemMessageW(page, IDC_CONV_REFS_AS_BUILT, BM_GETCHECK, 0, 0) == BST_CHECKED, c.asBuilt);
        EXPECT_EQ(SendDlgItemMessageW(page, IDC_CONV_REFS_LATEST, BM_GETCHECK, 0, 0) == BST_CHECKED, !c.asBuilt);
        EXPECT_EQ(SendDlgItemMessageW(page, IDC_CONV_REFS_ALLOW, BM_GETCHECK, 0, 0) == BST_CHECKED, c.allow);
        EXPECT_TRUE(Visible(page, IDC_CONV_REFS_ALLOW));
        EXPECT_FALSE(Visible(page, IDC_CONV_PATH)) << "setup edits the path on another page";
        EXPECT_EQ(SendMessageW(page, WM_USER + 102, 0, 0), SendDlgItemMessageW(page, IDC_CONV_FORMAT, CB_GETCURSEL, 0, 0));
        if (c.chosenCode >= 0)
            ChooseCode(page, c.chosenCode);

        host.ClearCalls();
        ASSERT_EQ(frame->Close(L"OK").result, S_OK);
        // A caption that the list does not have is not preserved: the PDF d'Adobe row shows the
        // prompt row, and OK replaces the stored text with "<Prompt the user>". A caption in
        // another letter case comes back in the list's own spelling.
        EXPECT_EQ(StoredText(task, L"FileFormat"), c.savedFormat);
        EXPECT_EQ(StoredInt(task, L"SourceRefs"), c.savedRefs);
        EXPECT_EQ(StoredInt(task, L"OutputConfs"), 3) << "the child pages are saved too";
        EXPECT_EQ(StoredInt(task, L"FileSheets"), 5);
        // What the menu command page and this page write, before the data card page's first write: every
        // format's options and the 3D PDF pages' values, whatever the format; not the run-time values.
        std::set<std::wstring> written;
        // The set drops repeats, which are expected here: formats that share an option page each
        // write its keys.
        for (const testhost::HostCall& call : host.CallsTo(L"IQorTaskProperties::SetValue")) {
            if (call.args.empty() || call.args[0] == L"FileCardData")
                break;
            written.insert(call.args[0]);
        }
        std::set<std::wstring> expected{L"__menucmd_display",      L"FileFormat",         L"SourceRefs",
                                        L"OutputConfs",            L"FileConfs",          L"OutputSheets",
                                        L"FileSheets",             L"Asm3DPDFThemePath",  L"AsmThemeAndViewsChecks",
                                        L"AsmPrimaryViews",        L"Part3DPDFThemePath", L"PartThemeAndViewsChecks",
                                        L"PartPrimaryViews"};
        for (const OptionKey& option : OptionKeys)
            expected.insert(option.key);
        EXPECT_EQ(written, expected);
    }
}

TEST_F(ConversionPage, SetupFollowsTheFormat)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND page = frame->PageWindow(1);
    const ChildPages children = ChildPagesOf(page);
    ASSERT_TRUE(children.confs && children.sheets);
    EXPECT_EQ(TabCaptions(page, IDC_CONV_CONF_TABS), (std::vector<std::wstring>{L"Configurations", L"Sheets"}));
    EXPECT_EQ(TabCaptions(page, IDC_CONV_ASM_TABS), (std::vector<std::wstring>{L"Assembly", L"Part"}));

    // The child pages lie inside their tab control's display area, 7 pixels in.
    const RECT tabs = Place(GetDlgItem(page, IDC_CONV_CONF_TABS));
    for (HWND child : {children.confs, children.sheets}) {
        const RECT place = Place(child);
        EXPECT_EQ(place.left, tabs.left + 7);
        EXPECT_GT(place.top, tabs.top + 7);
        EXPECT_LE(place.right, tabs.right);
        EXPECT_LE(place.bottom, tabs.bottom);
    }
    EXPECT_TRUE(Visible(children.confs));
    EXPECT_FALSE(Visible(children.sheets));
    ClickTab(page, 1);
    EXPECT_TRUE(Visible(children.sheets)) << "the sheets tab shows its page";
    EXPECT_FALSE(Visible(children.confs));
    EXPECT_NE(GetFocus(), children.sheets) << "shown without being activated";

    // The order of the rows counts. Code 1 hides the configuration tabs, and code 10 after it
    // shows that they come back with the Sheets tab still current.
    const struct {
        long code;
        bool options, confTabs, asmTabs;
    } formats[] = {{5, true, true, false}, {2, false, true, false}, {1, false, false, true}, {10, true, true, false}};
    for (const auto& f : formats) {
        SCOPED_TRACE(f.code);
        ChooseCode(page, f.code);
        EXPECT_EQ(IsWindowEnabled(GetDlgItem(page, IDC_CONV_OPTIONS)) != FALSE, f.options);
        EXPECT_EQ(Visible(page, IDC_CONV_CONF_TABS), f.confTabs);
        EXPECT_EQ(Visible(page, IDC_CONV_ASM_TABS), f.asmTabs);
        // The child pages are siblings of the tab control, not its children, so hiding the tabs
        // does not hide them. The page has to hide and show the current one itself.
        EXPECT_EQ(Visible(children.sheets), f.confTabs) << "the sheets tab stays current";
        EXPECT_EQ(Place(GetDlgItem(page, IDC_CONV_ASM_TABS)).top, tabs.top) << "both tab controls share one place";
    }
    EXPECT_TRUE(parent.messages.empty());
    frame->Close(L"Cancel");
}

TEST_F(ConversionPage, TheFormatListHasIconsOfItsOwn)
{
    SHFILEINFOW info = {};
    // With SHGFI_USEFILEATTRIBUTES the shell goes by the extension, so no .pdf file has to exist.
    // The returned image list belongs to the system; the test only reads it and must not destroy
    // it.
    auto shared = reinterpret_cast<HIMAGELIST>(
        SHGetFileInfoW(L".pdf", FILE_ATTRIBUTE_NORMAL, &info, sizeof info,
                       SHGFI_USEFILEATTRIBUTES | SHGFI_SYSICONINDEX | SHGFI_SMALLICON));
    ASSERT_TRUE(shared);
    testhost::TaskRecord& task = Task(1);
    int sharedCount = -1;
    for (int opening = 0; opening < 3; ++opening) {
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK);
        HWND list = GetDlgItem(frame->PageWindow(1), IDC_CONV_FORMAT);
        EXPECT_NE(reinterpret_cast<HIMAGELIST>(SendMessageW(list, CBEM_GETIMAGELIST, 0, 0)), shared)
            << "the list has a copy of the shell's list";
        const int rows = static_cast<int>(SendMessageW(list, CB_GETCOUNT, 0, 0));
        ASSERT_EQ(rows, 23);
        for (int row = 0; row < rows; ++row) {
            COMBOBOXEXITEMW item = {};
            item.mask = CBEIF_IMAGE | CBEIF_LPARAM;
            item.iItem = row;
            SendMessageW(list, CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
            // The code in lParam selects the check: 0, the prompt row, has no icon; 1, 3D PDF, is
            // left open; the other rows need an icon index of 0 or more.
            if (item.lParam == 0) {
                EXPECT_LT(item.iImage, 0) << "the prompt row has no file patterns";
            } else if (item.lParam != 1) {
                EXPECT_GE(item.iImage, 0) << "row of code " << item.lParam;
            }
        }
        frame->Close(L"Cancel");
        // The shell may add icons to its list when a file type is first asked for, so the first
        // two openings only warm it up. The count after the second is the baseline; a third
        // opening that raised it would mean that the page puts icons of its own into the shared
        // list.
        if (opening == 1)
            sharedCount = ImageList_GetImageCount(shared);
        if (opening == 2) {
            EXPECT_EQ(ImageList_GetImageCount(shared), sharedCount) << "the shell's own list does not grow";
        }
    }
}

TEST_F(ConversionPage, TheRunTimePromptOffersWhatTheAdministratorLeftOpen)
{
    const HostVariant pdf = HostVariant::Text(L"Adobe PDF (*.pdf)");
    // Where the user may choose, OutputConfs and OutputSheets are 3 and FileConfs and FileSheets
    // are 5, against the 2 and 4 of Fixed. Whether that yields a tab also depends on the format:
    // FileSheets 5 gives PDF and Vistrel a Sheets tab, but ACIS none.
    const struct {
        const char* why;
        std::map<std::wstring, HostVariant> values;
        int kinds;
        bool format, path, refs;
        std::vector<std::wstring> tabs;
        bool changeable;
    } cases[] = {
        {"everything fixed", Fixed({{L"FileFormat", pdf}}), 8, false, false, false, {}, false},
        {"the output path offered", Fixed({{L"FileFormat", pdf}, {L"PromptOutput", HostVariant::Bool(true)}}), 8,
         false, true, false, {}, true},
        {"the references offered", Fixed({{L"FileFormat", pdf}, {L"SourceRefs", HostVariant::Int(6)}}), 8, false,
         false, true, {}, true},
        {"a foreign caption: the user chooses the format",
         Fixed({{L"FileFormat", HostVariant::Text(L"PDF d'Adobe (*.pdf)")}}), 8, true, false, false, {}, true},
        {"<Prompt the user> is never found at run time",
         Fixed({{L"FileFormat", HostVariant::Text(L"<Prompt the user>")}}), 8, true, false, false, {}, true},
        {"no format stored", Fixed({}), 8, true, false, false, {}, true},
        {"the sheets to output offered", Fixed({{L"FileFormat", pdf}, {L"OutputSheets", HostVariant::Int(3)}}), 16,
         false, false, false, {L"Sheets"}, true},
        {"only the multi-sheet choice: a tab for PDF, but nothing that counts",
         Fixed({{L"FileFormat", pdf}, {L"FileSheets", HostVariant::Int(5)}}), 16, false, false, false, {L"Sheets"},
         false},
        {"only the multi-sheet choice, ACIS: no tab",
         Fixed({{L"FileFormat", HostVariant::Text(L"ACIS (*.sat)")}, {L"FileSheets", HostVariant::Int(5)}}), 16,
         false, false, false, {}, false},
        {"both pages for Vistrel",
         Fixed({{L"FileFormat", HostVariant::Text(L"Vistrel (*.vprt; *.vasm; *.vtrl)")},
                {L"OutputConfs", HostVariant::Int(3)}, {L"FileSheets", HostVariant::Int(5)}}),
         12, false, false, false, {L"Configurations", L"Sheets"}, true},
        {"the multi-configuration choice alone counts as a tab only for Vistrel",
         Fixed({{L"FileFormat", pdf}, {L"FileConfs", HostVariant::Int(5)}, {L"OutputSheets", HostVariant::Int(3)}}),
         8, false, false, false, {L"Sheets"}, true},
        {"3D PDF of parts: its pages offer nothing",
         Fixed({{L"FileFormat", HostVariant::Text(L"3D PDF - MBD (*.pdf)")}, {L"OutputConfs", HostVariant::Int(3)}}),
         8, false, false, false, {}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        auto page = RunTimePage(c.values, c.kinds);
        HWND window = page->GetSafeHwnd();
        EXPECT_FALSE(Visible(window)) << "the host shows the page";
        EXPECT_EQ(Visible(window, IDC_CONV_FORMAT), c.format);
        EXPECT_EQ(Visible(window, IDC_CONV_PATH), c.path);
        EXPECT_EQ(Visible(window, IDC_CONV_REFS_LATEST), c.refs);
        EXPECT_FALSE(Visible(window, IDC_CONV_REFS_ALLOW)) << "the allow box is the administrator's";
        EXPECT_FALSE(Visible(window, IDC_CONV_ASM_TABS));
        EXPECT_EQ(Visible(window, IDC_CONV_CONF_TABS), !c.tabs.empty());
        if (!c.tabs.empty()) {
            EXPECT_EQ(TabCaptions(window, IDC_CONV_CONF_TABS), c.tabs);
        }
        EXPECT_EQ(page->HasChangeableSettings(), c.changeable);
        if (c.format) {
            EXPECT_EQ(SelectedCode(window), 1) << "the first row is 3D PDF";
        }

        // What is shown fills the page from its top, one place after the other.
        int top = 0;
        const std::pair<int, int> groups[] = {{IDC_CONV_FORMAT_LABEL, IDC_CONV_OPTIONS},
                                              {IDC_CONV_PATH_LABEL, IDC_CONV_EXAMPLE},
                                              {IDC_CONV_CONF_TABS, IDC_CONV_CONF_TABS},
                                              {IDC_CONV_REFS_GROUP, IDC_CONV_REFS_GROUP}};
        for (const auto& group : groups) {
            if (!Visible(window, group.first))
                continue;
            EXPECT_GE(Place(GetDlgItem(window, group.first)).top, top) << group.first;
            top = Place(GetDlgItem(window, group.second)).bottom;
        }
        RECT client;
        GetClientRect(window, &client);
        // The last group ends inside the page and at most 30 pixels above its lower edge. With
        // everything fixed, top stays 0, so the page itself may then be no more than 30 pixels
        // high.
        EXPECT_LE(top, client.bottom);
        EXPECT_LE(client.bottom - top, 30) << "no room is left for hidden groups";
    }
}

TEST_F(ConversionPage, ACollapseMovesTheNextGroupUpAndShrinksThePage)
{
    const HostVariant pdf = HostVariant::Text(L"Adobe PDF (*.pdf)");
    // The same page with the format offered and with it fixed.
    auto offered = RunTimePage(Fixed({{L"SourceRefs", HostVariant::Int(6)}, {L"PromptOutput", HostVariant::Bool(true)}}), 8);
    auto fixed = RunTimePage(Fixed({{L"FileFormat", pdf}, {L"SourceRefs", HostVariant::Int(6)},
                                    {L"PromptOutput", HostVariant::Bool(true)}}),
                             8);
    // The distance between the two labels is the room that the format group takes up. With labels
    // at 10 and 60, the fixed page would have its path label at 10, its references group 50
    // further up and a height smaller by 50.
    const RECT formatLabel = Place(GetDlgItem(offered->GetSafeHwnd(), IDC_CONV_FORMAT_LABEL));
    const RECT pathLabel = Place(GetDlgItem(offered->GetSafeHwnd(), IDC_CONV_PATH_LABEL));
    EXPECT_EQ(Place(GetDlgItem(fixed->GetSafeHwnd(), IDC_CONV_PATH_LABEL)).top, formatLabel.top);
    EXPECT_EQ(WindowHeight(fixed->GetSafeHwnd()), WindowHeight(offered->GetSafeHwnd()) - (pathLabel.top - formatLabel.top));
    EXPECT_EQ(Place(GetDlgItem(fixed->GetSafeHwnd(), IDC_CONV_REFS_GROUP)).top,
              Place(GetDlgItem(offered->GetSafeHwnd(), IDC_CONV_REFS_GROUP)).top - (pathLabel.top - formatLabel.top));
}

TEST_F(ConversionPage, AChangeOfFormatAtRunTimeRebuildsTheTabs)
{
    // Only the multi-sheet choice may change, and the configurations to output; the format is offered.
    auto page = RunTimePage(Fixed({{L"OutputConfs", HostVariant::Int(3)}, {L"FileSheets", HostVariant::Int(5)}}), 8);
    HWND window = page->GetSafeHwnd();
    const ChildPages children = ChildPagesOf(window);
    // One page goes through all the steps, so each rebuild starts from the tabs of the step
    // before: two, one, two, none, one. ACIS and STEP leave out Sheets because the multi-sheet
    // choice alone gives them no tab.
    const struct {
        long code;
        std::vector<std::wstring> tabs;
    } steps[] = {{5, {L"Configurations", L"Sheets"}}, {3, {L"Configurations"}}, {10, {L"Configurations", L"Sheets"}},
                 {1, {}}, {18, {L"Configurations"}}};
    size_t told = parent.messages.size();
    for (const auto& s : steps) {
        SCOPED_TRACE(s.code);
        ChooseCode(window, s.code);
        EXPECT_EQ(Visible(window, IDC_CONV_CONF_TABS), !s.tabs.empty());
        if (!s.tabs.empty()) {
            EXPECT_EQ(TabCaptions(window, IDC_CONV_CONF_TABS), s.tabs);
        }
        // told + 1 asks for exactly one message per choice, so the rebuilding of the tabs must not
        // announce a change of its own.
        EXPECT_EQ(parent.messages.size(), told + 1) << "the parent is told of every change";
        EXPECT_EQ(parent.messages.back(), FormatChanged);
        told = parent.messages.size();
        // After each rebuild with two tabs, index 1 has to lead to the sheets page. The click
        // leaves that tab current, so the change to code 3, which has a single tab, starts with an
        // index that no longer exists.
        if (s.tabs.size() == 2) {
            ClickTab(window, 1);
            EXPECT_TRUE(Visible(children.sheets));
            EXPECT_FALSE(Visible(children.confs));
        }
    }
    ChooseCode(window, 5);
    ClickTab(window, 1);
    ChooseCode(window, 10);
    EXPECT_EQ(CurrentTab(window), 1) << "with two tabs the current one stays current";
    EXPECT_TRUE(Visible(children.sheets));
    // The lookup by id needs a real parent window, hence the test for null. After the change to
    // Vistrel, the sheets page must still show its multi-sheet choice.
    EXPECT_EQ(children.sheets ? Visible(children.sheets, IDC_CHOICE_ONE_FILE) : false, true);
}

TEST_F(ConversionPage, TheExampleLineFollowsTheFormatAndThePath)
{
    // Project is added before Client, while OutputPath2 names them the other way round. Only that
    // makes the expected "Project,Client" a check of the vault's order. Client occurs in
    // OutputPath2 alone and still has to be listed.
    host.Model().AddVariable(L"Project", 1, 0);
    host.Model().AddVariable(L"Client", 1, 0);
    testhost::TaskRecord* instance = nullptr;
    auto page = RunTimePage({{L"OutputPath", HostVariant::Text(L"<Path>\\<Filename>")},
                             {L"OutputPath2", HostVariant::Text(L"%Client%\\%Project%")}},
                            8, &instance);
    HWND window = page->GetSafeHwnd();
    const std::wstring vaultRoot = host.Model().RootPath();
    EXPECT_EQ(ControlText(window, IDC_CONV_EXAMPLE), L"Example: " + vaultRoot + L"\\Part.pdf")
        << "the first row, 3D PDF";
    ChooseCode(window, 18);
    EXPECT_EQ(ControlText(window, IDC_CONV_EXAMPLE), L"Example: " + vaultRoot + L"\\Part.step");
    TypePath(window, L"%Project%\\<Configuration>");
    EXPECT_EQ(ControlText(window, IDC_CONV_EXAMPLE), L"Example: %Project%\\Default.step");
    TypePath(window, L"");
    EXPECT_EQ(ControlText(window, IDC_CONV_EXAMPLE), L"Example: ") << "no extension for an empty path";
    TypePath(window, (vaultRoot + L"\\Out\\%Project%").c_str());
    EXPECT_EQ(ControlText(window, IDC_CONV_PATH), L"<VaultPath>\\Out\\%Project%") << "the root is rewritten";

    ComPtr<IDispatch> object = host.TaskInstanceObject(*instance);
    ASSERT_EQ(page->SaveSettings(object.Get()), S_OK);
    EXPECT_EQ(StoredText(*instance, L"OutputPath"), L"<VaultPath>\\Out\\%Project%");
    EXPECT_EQ(StoredText(*instance, L"UsedVariables"), L"Project,Client") << "in the vault's order, each once";
    EXPECT_EQ(StoredText(*instance, L"FileFormat"), L"STEP (*.step)");
    EXPECT_EQ(StoredInt(*instance, L"SourceRefs"), 6);
}

TEST_F(ConversionPage, AFailedTaskValueCallIsTheResult)
{
    for (const wchar_t* method : {L"GetValue", L"SetValue"}) {
        SCOPED_TRACE(method);
        testhost::TaskRecord* instance = nullptr;
        // RunTimePage loads the settings itself and expects S_OK, so the failure is set up after
        // it. It is bound to FileFormat because a save writes the options of every format first,
        // and an unbound failure would hit one of those.
        auto page = RunTimePage({}, 8, &instance);
        ComPtr<IDispatch> object = host.TaskInstanceObject(*instance);
        // The page's own first value; a failing format's options are the option page's to show.
        host.FailNextFor(method, L"FileFormat", E_ACCESSDENIED);
        const HRESULT result = std::wstring(method) == L"GetValue" ? page->LoadSettings(object.Get(), 8)
                                                                    : page->SaveSettings(object.Get());
        EXPECT_EQ(result, E_ACCESSDENIED);
        host.ClearFailures();
    }
}

TEST_F(ConversionPage, EverySaveStoresTheOptionsOfEveryFormat)
{
    // Stored options are kept (converted to their keys' types); the rest get their pages' construction values.
    const struct {
        const wchar_t* key;
        HostVariant stored;
        long kept;
    } stored[] = {
        {L"PdfInColor", HostVariant::Bool(false), 0},
        {L"PdfHighQuality", HostVariant::Int(1), 1},
        {L"AcisVersion", HostVariant::Text(L"12"), 12},
        {L"StlQuality", HostVariant::Int(2), 2},
    };
    testhost::TaskRecord& task = Task(1);
    for (const auto& s : stored)
        task.values[s.key] = s.stored;
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    // STEP is chosen although none of the stored values above belongs to it. The values kept below
    // thus show that the save does not depend on the selected format.
    ChooseCode(frame->PageWindow(1), 18);
    host.ClearCalls();
    ASSERT_EQ(frame->Close(L"OK").result, S_OK);

    for (const OptionKey& option : OptionKeys) {
        SCOPED_TRACE(option.key);
        const HostVariant* value = task.Value(option.key);
        ASSERT_NE(value, nullptr);
        EXPECT_EQ(value->Type(), option.type);
        long expected = option.constructed;
        for (const auto& s : stored)
            if (std::wstring(s.key) == option.key)
                expected = s.kept;
        EXPECT_EQ(StoredNumber(*value), expected);
    }

    // The formats one after the other, each page's keys in their order; the formats that share a page write its
    // keys twice.
    std::vector<std::wstring> expected;
    for (int code : OptionFormats) {
        std::vector<std::wstring> keys = KeysOf(code);
        std::sort(keys.begin(), keys.end());
        expected.insert(expected.end(), keys.begin(), keys.end());
    }
    std::vector<std::wstring> written;
    for (const testhost::HostCall& call : host.CallsTo(L"SetValue"))
        written.push_back(call.args.at(0));
    const auto first = std::find(written.begin(), written.end(), expected.front());
    ASSERT_NE(first, written.end());
    // The end is limited to the length of the log. If fewer keys were written than expected, the
    // shorter vector fails the comparison and the copy does not run past the end.
    EXPECT_EQ(std::vector<std::wstring>(first, first + std::min<ptrdiff_t>(written.end() - first, expected.size())),
              expected);
    EXPECT_EQ(std::find(written.begin(), written.end(), L"FileFormat") - first,
              static_cast<ptrdiff_t>(expected.size()))
        << "the options come before the page's own values";
}

TEST_F(ConversionPage, AFailedFormatIsShownAndTheSaveGoesOn)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    host.FailNextFor(L"SetValue", L"PdfInColor", E_ACCESSDENIED);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    // The close still succeeds: a failure among the options is reported by its message box only,
    // whereas a failed call for the page's own FileFormat becomes the result of SaveSettings.
    ASSERT_EQ(frame->Close(L"OK").result, S_OK);
    EXPECT_EQ(boxes.Shown().size(), 1u);

    // The keys of the failing format after the failure are not written; every other format's are.
    for (const OptionKey& option : OptionKeys) {
        // The ordinal order decides. PdfEmbedFonts and PdfHighQuality sort before PdfInColor and
        // are written; PdfInColor and PdfPrintHeaderFooter are lost. The comparison has to match
        // the order in which the page writes its keys.
        const bool lost = option.code == 5 && std::wstring(option.key) >= L"PdfInColor";
        EXPECT_EQ(task.Value(option.key) == nullptr, lost) << option.key;
    }
    EXPECT_EQ(StoredText(task, L"FileFormat"), L"<Prompt the user>");
    EXPECT_EQ(StoredInt(task, L"PartPrimaryViews"), 0);
}

TEST_F(ConversionPage, TheOptionsButtonOpensTheFormatsOptions)
{
    testhost::TaskRecord& task = Task(1);
    auto frame = Frame(task);
    ASSERT_EQ(frame->Open().result, S_OK);
    HWND page = frame->PageWindow(1);
    ChooseCode(page, 5);
    DialogDriver driver;
    // The click on the options button does not return until the dialog is closed, so everything to
    // be done in the dialog is queued first.
    driver.Then([&](HWND dialog) {
        wchar_t title[128] = {};
        GetWindowTextW(dialog, title, 128);
        EXPECT_STREQ(title, L"Advanced Scripting Options (Adobe PDF)");
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), GetAncestor(page, GA_ROOT)) << "modal over the setup";
        HWND options = FindWindowExW(dialog, nullptr, L"#32770", nullptr);
        ASSERT_TRUE(options);
        // The two boxes start in opposite states: the click takes PdfInColor from true to false
        // and PdfHighQuality from false to true. A dialog that wrote its defaults would fail on
        // both.
        SendDlgItemMessageW(options, IDC_PDF_IN_COLOR, BM_CLICK, 0, 0);
        SendDlgItemMessageW(options, IDC_PDF_HIGH_QUALITY, BM_CLICK, 0, 0);
        DialogDriver::Press(dialog, IDOK);
    });
    SendDlgItemMessageW(page, IDC_CONV_OPTIONS, BM_CLICK, 0, 0);
    EXPECT_EQ(driver.Pending(), 0u);
    // Checked while the setup is still open, so the value can only come from the dialog's OK and
    // not from the save.
    ASSERT_NE(task.Value(L"PdfInColor"), nullptr) << "OK writes the options at once";
    EXPECT_EQ(StoredNumber(*task.Value(L"PdfInColor")), 0);

    ASSERT_EQ(frame->Close(L"OK").result, S_OK);
    // The save goes through the options of every format again. If it wrote the construction values
    // without reading the task first, PdfInColor would be true again here.
    EXPECT_EQ(task.Value(L"PdfInColor")->Type(), VT_BOOL);
    EXPECT_EQ(StoredNumber(*task.Value(L"PdfInColor")), 0) << "the save keeps what the dialog stored";
    EXPECT_EQ(StoredNumber(*task.Value(L"PdfHighQuality")), 1);
    EXPECT_EQ(StoredText(task, L"FileFormat"), L"Adobe PDF (*.pdf)");
}

TEST_F(ConversionPage, LeavingATemplatePageWithoutViewsAsksFirst)
{
    // The page is left in two ways: by a click on the other tab, and by the private message
    // WM_USER + 101, which returns 1 when the page is to stay. The checks 13 and 5 contain the bit
    // 4 that 1 lacks; in these rows that bit decides whether the question comes.
    const struct {
        const char* why;
        long checks;  // the assembly page's; 13 publishes the 3D views
        int answer;   // 0: no question expected
        bool byMessage;
        bool stays;
    } cases[] = {
        {"views to publish: no question", 13, 0, false, false},
        {"no views, No: the tab stays", 1, IDNO, false, true},
        {"no views, Yes: the tab changes", 1, IDYES, false, false},
        {"the private message, No", 1, IDNO, true, true},
        {"the private message, Yes", 1, IDYES, true, false},
        {"the private message, views to publish", 5, 0, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        testhost::TaskRecord& task = Task(1);
        task.values[L"FileFormat"] = HostVariant::Text(L"3D PDF - MBD (*.pdf)");
        task.values[L"AsmThemeAndViewsChecks"] = HostVariant::Int(c.checks);
        auto frame = Frame(task);
        ASSERT_EQ(frame->Open().result, S_OK);
        HWND page = frame->PageWindow(1);
        const ChildPages children = ChildPagesOf(page);
        ASSERT_TRUE(children.assembly && children.part);
        EXPECT_TRUE(Visible(page, IDC_CONV_ASM_TABS));
        EXPECT_FALSE(Visible(page, IDC_CONV_CONF_TABS));
        EXPECT_TRUE(Visible(children.assembly));
        EXPECT_FALSE(Visible(children.part));

        MessageBoxAnswers boxes;
        if (c.answer)
            boxes.Answer(c.answer);
        bool stayed = false;
        if (c.byMessage)
            stayed = SendMessageW(page, WM_USER + 101, 0, 0) == 1;
        else
            stayed = !ClickTab(page, 1, IDC_CONV_ASM_TABS);
        EXPECT_EQ(stayed, c.stays);
        ASSERT_EQ(boxes.Shown().size(), c.answer ? 1u : 0u);
        if (c.answer) {
            EXPECT_EQ(boxes.Shown()[0].text, L"Are you sure you don't want to specify view(s) to publish at this time?");
            EXPECT_EQ(boxes.Shown()[0].caption, L"DRAVEX Corrin Administration");
            EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
        }
        // The message only asks and leaves, it selects no other tab. After it and Yes, the
        // assembly page is hidden, the control still stands at 0 and the part page is not shown.
        // After a click and Yes, the control is at 1 and the part page is visible.
        EXPECT_EQ(Visible(children.assembly), c.stays) << "the page left is hidden";
        EXPECT_EQ(CurrentTab(page, IDC_CONV_ASM_TABS), c.stays || c.byMessage ? 0 : 1);
        EXPECT_EQ(Visible(children.part), !c.stays && !c.byMessage);
        frame->Close(L"Cancel");
    }
}

TEST_F(ConversionPage, TheRunTimePromptOffersThe3dPdfPagesTheUserMayChangeAndTheSelectionNeeds)
{
    // 13: the theme path and the views may change; -1: absent, nothing may change.
    const struct {
        const char* why;
        long assembly, part;
        int kinds;
        std::vector<std::wstring> tabs;  // empty: the tabs are hidden
        bool assemblyShown, partShown;
    } cases[] = {
        {"neither page may change", -1, -1, 12, {}, false, false},
        {"both, for assemblies and parts", 13, 13, 12, {L"Assembly", L"Part"}, true, false},
        {"both, for parts only", 13, 13, 8, {L"Part"}, false, true},
        {"both, for assemblies only", 13, 13, 4 | 16, {L"Assembly"}, true, false},
        {"both, for other files only", 13, 13, 16, {}, false, false},
        {"the assembly page, for assemblies and parts", 9, -1, 12, {L"Assembly"}, true, false},
        {"the assembly page, for parts only", 9, -1, 8, {}, false, false},
        {"the part page, for assemblies and parts", -1, 1, 12, {L"Part"}, false, true},
        {"the part page, for assemblies only", -1, 8, 4, {}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.why);
        std::map<std::wstring, HostVariant> values = Fixed({{L"FileFormat", HostVariant::Text(L"3D PDF - MBD (*.pdf)")}});
        if (c.assembly >= 0)
            values[L"AsmThemeAndViewsChecks"] = HostVariant::Int(c.assembly);
        if (c.part >= 0)
            values[L"PartThemeAndViewsChecks"] = HostVariant::Int(c.part);
        // A tab needs both the stored checks and the kinds. With 13 for both pages and kinds 8,
        // only Part remains; with kinds 16 there is neither tab, because the bits 4 and 8 are both
        // missing.
        auto page = RunTimePage(values, c.kinds);
        HWND window = page->GetSafeHwnd();
        const ChildPages children = ChildPagesOf(window);
        EXPECT_EQ(Visible(window, IDC_CONV_ASM_TABS), !c.tabs.empty());
        if (!c.tabs.empty()) {
            EXPECT_EQ(TabCaptions(window, IDC_CONV_ASM_TABS), c.tabs);
        }
        // When both tabs are offered, the assembly page is shown first and the part page waits
        // hidden. When Part is the only tab, its page is shown at once, without a click.
        EXPECT_EQ(Visible(children.assembly), c.assemblyShown);
        EXPECT_EQ(Visible(children.part), c.partShown);
        EXPECT_FALSE(Visible(window, IDC_CONV_CONF_TABS));
        EXPECT_EQ(page->HasChangeableSettings(), !c.tabs.empty()) << "only an offered tab counts";
        if (c.tabs.empty()) {
            // The tab control's own height is the measure: if the hidden tabs still kept their
            // place, the page would be at least as tall as they are.
            EXPECT_LT(WindowHeight(window), WindowHeight(GetDlgItem(window, IDC_CONV_ASM_TABS)))
                << "the hidden tabs give their place up";
        } else {
            EXPECT_LE(Place(GetDlgItem(window, IDC_CONV_ASM_TABS)).top, 20) << "the fixed groups above collapsed";
        }
    }
}

}  // namespace
