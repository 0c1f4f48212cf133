// The run-time print dialog of a print task, launched through the test host's launch frame (44): the choices
// it loads from the instance and writes back, its refusals, the tree of files and references with their
// ticks, the version buttons' reload, the margins tab, and the file array the ticked files become.
#include <gtest/gtest.h>
#include <iterator>
#include <wrl/client.h>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "CommandItems.h"
#include "DialogDriver.h"
#include "HostTestFixture.h"
#include "HostedAddIn.h"
#include "MessageBoxAnswers.h"
#include "QorHostTypeLib.h"
#include "TaskLaunchFrame.h"
#include "XRefTreeList.h"
#include "addin/CDVTaskAddIn.h"
#include "print/CDllDlg.h"
#include "print/DrawingSystem.h"
#include "print/PrintIds.h"
#include "print/PrintUIDlg.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;
using testhost::VaultModel;

namespace {

CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// The tree-list control inside the dialog's tab control, through its probe interface.
ComPtr<IXRefTreeListProbe> TreeOf(HWND dialog)
{
    // A child that does not know the private message leaves the pointer empty, and the loop stops
    // at the first child that fills it. GetAddressOf gives up no reference already held, so the
    // message must go out only while the probe is still null. The result is null when no child
    // answers.
    ComPtr<IXRefTreeListProbe> probe;
    HWND tabs = GetDlgItem(dialog, IDC_PRINTUI_TABS);
    for (HWND child = GetWindow(tabs, GW_CHILD); child && !probe; child = GetWindow(child, GW_HWNDNEXT))
        SendMessageW(child, XREFTREELIST_GETPROBE, 0, reinterpret_cast<LPARAM>(probe.GetAddressOf()));
    return probe;
}

// The tree-list control's window: the tab control's child.
HWND TreeWindowOf(HWND dialog)
{
    // Takes the first child in the z-order without checking what it is. The margins page is a
    // child of the dialog and not of the tab control, so it cannot be picked here.
    return GetWindow(GetDlgItem(dialog, IDC_PRINTUI_TABS), GW_CHILD);
}

// The margins tab: the dialog's child page holding the margin edits.
HWND MarginsOf(HWND dialog)
{
    // GetDlgItem looks only at direct children, so asking each child of the dialog for the top
    // margin edit finds the page that owns it. The page is found whether it is shown or hidden;
    // null comes back when there is none.
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        if (GetDlgItem(child, IDC_PRINTUI_MARGIN_TOP))
            return child;
    return nullptr;
}

// Changes the tab as a click on it does.
void SelectTab(HWND dialog, int index)
{
    HWND tabs = GetDlgItem(dialog, IDC_PRINTUI_TABS);
    // TCM_SETCURSEL moves the selection without sending TCN_SELCHANGE, so the dialog would not
    // swap its pages. The notification is therefore sent by hand, and after the selection, so that
    // a handler that asks for the current tab gets the new one.
    SendMessageW(tabs, TCM_SETCURSEL, index, 0);
    NMHDR change = {tabs, IDC_PRINTUI_TABS, static_cast<UINT>(TCN_SELCHANGE)};
    SendMessageW(dialog, WM_NOTIFY, IDC_PRINTUI_TABS, reinterpret_cast<LPARAM>(&change));
}

// A window's rectangle in its parent's client coordinates.
RECT RectInParent(HWND window)
{
    RECT rect;
    GetWindowRect(window, &rect);
    // A null source window means screen coordinates. A count of two makes the call treat the
    // rectangle as two points, the top left and the bottom right corner.
    MapWindowPoints(nullptr, GetParent(window), reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// Both fields start as false, so a node that could not be read looks unticked and disabled.
struct Node {
    bool ticked = false;
    bool enabled = false;
};

// The path joins the names shown in the tree with backslashes, as in Frame.dvxasm\Bolt.dvxprt. A
// path the tree does not accept fails the test here but does not stop it. The name is fetched only
// because the call hands one out, and it has to be freed like the key.
Node NodeAt(HWND dialog, const std::wstring& path)
{
    BSTR name = nullptr;
    LONG ticked = 0, enabled = 0;
    BSTR key = SysAllocString(path.c_str());
    EXPECT_EQ(TreeOf(dialog)->GetNode(key, &name, &ticked, &enabled), S_OK) << path.c_str();
    SysFreeString(key);
    SysFreeString(name);
    return Node{ticked != 0, enabled != 0};
}

// The action is passed as a pointer to a member of the probe interface, so one helper serves
// Expand and ClickTick. As in NodeAt, the string belongs to the caller and is freed after the
// call.
void TreeCall(HWND dialog, HRESULT (STDMETHODCALLTYPE IXRefTreeListProbe::*call)(BSTR), const std::wstring& path)
{
    BSTR key = SysAllocString(path.c_str());
    EXPECT_EQ((TreeOf(dialog).Get()->*call)(key), S_OK) << path.c_str();
    SysFreeString(key);
}

// Selects the entry of a list by its text, as the user does.
void Choose(HWND dialog, int id, const std::wstring& text)
{
    // Looks up the position of the text first, because the selection is set by index. When the
    // text is missing, ASSERT leaves only this helper: the test is marked as failed, but the
    // caller's step runs on with the old selection.
    const std::vector<std::wstring> entries = DialogDriver::ComboEntries(dialog, id);
    const auto found = std::find(entries.begin(), entries.end(), text);
    ASSERT_NE(found, entries.end()) << text.c_str();
    SendDlgItemMessageW(dialog, id, CB_SETCURSEL, found - entries.begin(), 0);
    // CB_SETCURSEL does not raise CBN_SELCHANGE, so the command message is sent by hand to let the
    // dialog react to the choice.
    SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

// With no selection CB_GETCURSEL gives CB_ERR, which is -1, and the result is the empty string.
std::wstring Selected(HWND dialog, int id)
{
    const LRESULT index = SendDlgItemMessageW(dialog, id, CB_GETCURSEL, 0, 0);
    const std::vector<std::wstring> entries = DialogDriver::ComboEntries(dialog, id);
    return index >= 0 && index < static_cast<LRESULT>(entries.size()) ? entries[index] : L"";
}

// The control or its own edit or list (an extended combo box) has the focus.
bool HasFocus(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    HWND focus = GetFocus();
    // The printer list is an extended combo box, whose inner windows take the focus in its place.
    // IsChild accepts a descendant at any depth.
    return focus == control || IsChild(control, focus);
}

bool Visible(HWND dialog, int id)
{
    // Reads the control's own style bit. IsWindowVisible would also demand that every parent is
    // shown, and so would call a control on a hidden page invisible.
    return (GetWindowLongW(GetDlgItem(dialog, id), GWL_STYLE) & WS_VISIBLE) != 0;
}

// Holds a small vault: an assembly in the root folder that refers to a part and a drawing in the
// Parts folder. A test makes an instance, queues its step with driver.Then and its message box
// answers, and only then calls Launch, since the step runs while the dialog is open and the
// outcome is there only once it has closed.
class PrintDialog : public HostTestFixture {
protected:
    void SetUp() override
    {
        ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
        ASSERT_EQ(CComObject<CDVTaskAddIn>::CreateInstance(&addIn), S_OK);
        // CreateInstance hands out the object with no reference counted. This AddRef is the
        // fixture's own reference and TearDown gives it back, so the raw pointer stays valid for
        // the whole test.
        addIn->AddRef();
        hosted = std::make_unique<testhost::HostedAddIn>(host, ComPtr<IQorAddIn5>(addIn));
        parts = host.Model().AddFolder(VaultModel::RootFolderId, L"Parts");
        frame = host.Model().AddFile(VaultModel::RootFolderId, L"Frame.dvxasm", "asm");
        bolt = host.Model().AddFile(parts, L"Bolt.dvxprt", "prt");
        // The second version separates the two version choices: the assembly refers to version 1
        // of the part, while the latest is 2.
        host.Model().AddVersion(bolt, "prt 2", L"");
        sheet = host.Model().AddFile(parts, L"Frame.dvxdrw", "drw");
        host.Model().File(sheet).listFlags = 1;
        host.Model().references.push_back(testhost::ReferenceRecord{frame, bolt, parts, 1});
        host.Model().references.push_back(testhost::ReferenceRecord{frame, sheet, parts, 0});
    }
    void TearDown() override
    {
        // The hosted add-in goes first, while the fixture's own reference still keeps the object
        // alive.
        hosted.reset();
        addIn->Release();
    }

    // A print task's instance with the values given; no reference is ticked by itself unless asked.
    TaskRecord& Instance(std::map<std::wstring, HostVariant> values = {})
    {
        // The defaults are written first and the caller's values after them, so a test can replace
        // a default by naming it. Without changes the printer list offers Office and Plotter A0.
        TaskRecord& setup = host.AddTask(L"Print drawings");
        setup.values[L"__type"] = HostVariant::Int(2);
        TaskRecord& instance = host.AddTaskInstance(setup);
        instance.values[L"__printer_autoselectrefstype"] = HostVariant::Int(0);
        instance.values[L"__printer_prseltype"] = HostVariant::Text(L"1");
        instance.values[L"__printer_prnamelist"] = HostVariant::Text(L"Office\r\nPlotter A0");
        for (auto& value : values)
            instance.values[value.first] = value.second;
        return instance;
    }

    testhost::CommandOutcome Launch(TaskRecord& instance, std::vector<long> files = {})
    {
        // An empty list stands for the assembly alone, which is what most tests launch.
        if (files.empty())
            files = {frame};
        std::vector<testhost::CommandItem> items;
        for (long file : files)
            items.push_back(testhost::FileItem(host, LaunchCommand, file));
        testhost::TaskLaunchFrame launch(host, *hosted, instance);
        return launch.Launch(items);
    }

    // The text carries the type as well as the value, as in VT_I4:3, so a number stored as a
    // string would not match. A missing value reads as (none), which keeps it apart from a stored
    // zero or empty text.
    std::wstring ValueOf(const TaskRecord& instance, const wchar_t* name)
    {
        const HostVariant* value = instance.Value(name);
        return value ? value->Describe() : L"(none)";
    }

    // The outcome's items as "id version".
    static std::vector<std::wstring> Items(const testhost::CommandOutcome& outcome)
    {
        std::vector<std::wstring> items;
        for (const testhost::CommandItem& item : outcome.items)
            items.push_back(std::to_wstring(item.objectId) + L" " + std::to_wstring(item.extraValue));
        return items;
    }
    // Builds an expected entry in the same form as Items, so version 1 of file 7 is "7 1" on both
    // sides of a comparison.
    std::wstring Item(long id, long version) { return std::to_wstring(id) + L" " + std::to_wstring(version); }

    // A raw pointer with a reference counted by hand, see SetUp and TearDown.
    CComObject<CDVTaskAddIn>* addIn = nullptr;
    std::unique_ptr<testhost::HostedAddIn> hosted;
    DialogDriver driver;
    // The record of shown boxes grows through the whole test and is not cleared between launches,
    // so a second launch continues at the next index.
    MessageBoxAnswers boxes;
    long parts = 0, frame = 0, bolt = 0, sheet = 0;
};

TEST_F(PrintDialog, TheChoicesAndTheTickedFilesGoIntoTheLaunch)
{
    TaskRecord& instance = Instance();
    driver.Then([&](HWND dialog) {
        EXPECT_EQ(DialogDriver::Text(dialog, IDOK), L"Print");
        EXPECT_EQ(NodeAt(dialog, L"Frame.dvxasm").ticked, true) << "the command's own file";
        // The assembly is expanded before its references are looked up by path.
        TreeCall(dialog, &IXRefTreeListProbe::Expand, L"Frame.dvxasm");
        EXPECT_FALSE(NodeAt(dialog, L"Frame.dvxasm\\Bolt.dvxprt").ticked) << "setting 0 ticks no reference";
        TreeCall(dialog, &IXRefTreeListProbe::ClickTick, L"Frame.dvxasm\\Bolt.dvxprt");
        EXPECT_TRUE(NodeAt(dialog, L"Frame.dvxasm\\Bolt.dvxprt").ticked);
        Choose(dialog, IDC_PRINTUI_PRINTER, L"Plotter A0");
        Choose(dialog, IDC_PRINTUI_PAPER_SIZE, L"A3");
        SendDlgItemMessageW(dialog, IDC_PRINTUI_LANDSCAPE, BM_CLICK, 0, 0);
        SetDlgItemTextW(dialog, IDC_PRINTUI_COPIES, L"3");
        // The total is the copies times the ticked files, 3 * 2 = 6. Setting the text makes the
        // edit notify the dialog, so the total is expected to follow without a button being
        // pressed.
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_PRINTUI_TOTAL), L"Total: 6") << "three copies of two files";
        DialogDriver::Press(dialog, IDOK);
    });
    const testhost::CommandOutcome outcome = Launch(instance);
    EXPECT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.cancel, 0);
    EXPECT_TRUE(outcome.itemsReplaced);
    // The drawing is absent because it was not ticked, and the order is that of the tree: the
    // assembly, then its part.
    EXPECT_EQ(Items(outcome), (std::vector<std::wstring>{Item(frame, 1), Item(bolt, 1)}))
        << "the referenced version of the part, as the assembly was saved with it";
    EXPECT_EQ(ValueOf(instance, L"__printer_prname"), L"VT_BSTR:Plotter A0");
    // The paper size is stored as its position in the list counted from one. A3 follows A, B, C,
    // D, E, A0, A1 and A2, so it is 9, while its index in the combo box is 8.
    EXPECT_EQ(ValueOf(instance, L"__printer_defpapsize"), L"VT_I4:9");
    // Landscape is stored as 1 and portrait as 0.
    EXPECT_EQ(ValueOf(instance, L"__printer_deforientation"), L"VT_I4:1");
    EXPECT_EQ(ValueOf(instance, L"__printer_copycount"), L"VT_I4:3");
    EXPECT_EQ(ValueOf(instance, L"__printer_refversiontype"), L"VT_I4:0") << "the referenced version was pressed";
    const HostVariant* selection = instance.Value(L"__selection_list");
    ASSERT_TRUE(selection);
    EXPECT_NE(selection->Describe().find(L"Bolt.dvxprt"), std::wstring::npos) << "the selection holds the ticked part";
    EXPECT_EQ(boxes.Shown().size(), 0u);
}

TEST_F(PrintDialog, CancelLeavesTheLaunchCancelled)
{
    TaskRecord& instance = Instance();
    driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDCANCEL); });
    const testhost::CommandOutcome outcome = Launch(instance);
    EXPECT_EQ(outcome.result, S_OK);
    // The flag is a COM boolean, whose true value is -1.
    EXPECT_EQ(outcome.cancel, -1);
    EXPECT_FALSE(outcome.itemsReplaced);
    // The values that Print would write must be missing altogether, not merely hold defaults.
    EXPECT_FALSE(instance.Value(L"__selection_list"));
    EXPECT_FALSE(instance.Value(L"__printer_copycount"));
}

TEST_F(PrintDialog, ThePrinterListFollowsTheSelectionType)
{
    // In the first row the list text splits into "B", an empty piece and "A"; the empty piece is
    // dropped and the rest sorted to A, B. The stored "a" then selects "A", and the spelling of
    // the list is what gets written back. Type 1 offers a list, type 0 shows one fixed printer and
    // type 2 takes the printer from the paper size.
    const struct {
        const wchar_t* type;
        const wchar_t* list;
        const wchar_t* printer;
        std::vector<std::wstring> entries;
        const wchar_t* selected;
        bool enabled;
        const wchar_t* written;  // "__printer_prname" after Print
        const char* reason;
    } cases[] = {
        {L"1", L"B\r\n\r\nA", L"a", {L"A", L"B"}, L"A", true, L"VT_BSTR:A", "sorted, the stored printer found ignoring case"},
        {L"1", L"B\r\n\r\nA", L"C", {L"A", L"B", L"C"}, L"C", true, L"VT_BSTR:C", "the stored printer added"},
        {L"1", L"\n\rB\r\nA\n", L"", {L"A", L"B"}, L"A", true, L"VT_BSTR:A", "no stored printer: the first"},
        {L"0", L"", L"", {}, L"", false, L"(none)", "a fixed printer that is empty: nothing to check"},
        {L"0", L"", L"Office", {L"Office"}, L"Office", false, L"VT_BSTR:Office", "the fixed printer shown, not changed"},
        {L"2", L"Office", L"Office", {L"Plotter A0"}, L"Plotter A0", false, L"VT_BSTR:Office",
         "the printer of the paper size; none written"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // The two paper size printers are set in every row but matter only for type 2. The dialog
        // starts on A4, so that row first shows Plotter A0.
        TaskRecord& instance = Instance({{L"__printer_prseltype", HostVariant::Text(c.type)},
                                         {L"__printer_prnamelist", HostVariant::Text(c.list)},
                                         {L"__printer_prname", HostVariant::Text(c.printer)},
                                         {L"__printer_papsize_A4", HostVariant::Text(L"Plotter A0")},
                                         {L"__printer_papsize_A3", HostVariant::Text(L"Office A3")}});
        // A row with an empty printer stands for a missing value, so the entry is removed instead
        // of being left as empty text.
        if (!*c.printer)
            instance.values.erase(L"__printer_prname");
        driver.Then([&](HWND dialog) {
            EXPECT_EQ(DialogDriver::ComboEntries(dialog, IDC_PRINTUI_PRINTER), c.entries);
            EXPECT_EQ(Selected(dialog, IDC_PRINTUI_PRINTER), c.selected);
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_PRINTUI_PRINTER)) != FALSE, c.enabled);
            if (std::wstring(c.type) == L"2") {
                // Another paper size must replace the single printer entry; a second entry next to
                // the old one would fail the comparison.
                Choose(dialog, IDC_PRINTUI_PAPER_SIZE, L"A3");
                EXPECT_EQ(DialogDriver::ComboEntries(dialog, IDC_PRINTUI_PRINTER), std::vector<std::wstring>{L"Office A3"});
            }
            DialogDriver::Press(dialog, IDOK);
        });
        const testhost::CommandOutcome outcome = Launch(instance);
        EXPECT_EQ(outcome.cancel, 0);
        // In the type 2 row the instance still holds the Office it started with, although the
        // dialog showed other printers.
        EXPECT_EQ(ValueOf(instance, L"__printer_prname"), c.written);
    }
    EXPECT_TRUE(boxes.Shown().empty());
}

TEST_F(PrintDialog, PrintIsRefusedUntilTheChoicesHold)
{
    TaskRecord& instance = Instance({{L"__printer_prnamelist", HostVariant::Text(L"")}});
    // One answer for each refusal below: no printer, two bad copy counts and no file. The count of
    // four at the end confirms that no other box came up.
    boxes.Answer(IDOK).Answer(IDOK).Answer(IDOK).Answer(IDOK);
    driver.Then([&](HWND dialog) {
        // SendMessage returns only after the dialog has handled the click and the box has been
        // answered, so the recorded box can be read on the next line.
        const auto press = [&] {
            SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, IDOK)));
        };
        press();
        // The assertion has to stop the step here, because the next lines index the first recorded
        // box.
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].text, L"No printer selected.");
        EXPECT_EQ(boxes.Shown()[0].caption, L"Print");
        EXPECT_EQ(boxes.Shown()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONINFORMATION));
        EXPECT_TRUE(HasFocus(dialog, IDC_PRINTUI_PRINTER));

        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_TEXT;
        // An index of -1 makes the extended combo box add the item at its end.
        item.iItem = -1;
        item.pszText = const_cast<wchar_t*>(L"Office");
        SendDlgItemMessageW(dialog, IDC_PRINTUI_PRINTER, CBEM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        // This sends no change notification, so Print has to take the printer from the control
        // when it is pressed.
        SendDlgItemMessageW(dialog, IDC_PRINTUI_PRINTER, CB_SETCURSEL, 0, 0);
        // An empty field and a zero are both refused, and both make the total 0.
        for (const wchar_t* copies : {L"", L"0"}) {
            SetDlgItemTextW(dialog, IDC_PRINTUI_COPIES, copies);
            EXPECT_EQ(DialogDriver::Text(dialog, IDC_PRINTUI_TOTAL), L"Total: 0");
            press();
            EXPECT_EQ(boxes.Shown().back().text, L"Enter number of copies to print.");
            EXPECT_TRUE(HasFocus(dialog, IDC_PRINTUI_COPIES));
        }
        // The printer and the count now hold, so the next press gets past those two checks to the
        // one for files. The checks run in that order.
        SetDlgItemTextW(dialog, IDC_PRINTUI_COPIES, L"2");
        TreeCall(dialog, &IXRefTreeListProbe::ClickTick, L"Frame.dvxasm");
        EXPECT_FALSE(NodeAt(dialog, L"Frame.dvxasm").ticked);
        press();
        EXPECT_EQ(boxes.Shown().back().text, L"Please select at least one file.");
        EXPECT_TRUE(IsWindow(dialog));
        DialogDriver::Press(dialog, IDCANCEL);
    });
    const testhost::CommandOutcome outcome = Launch(instance);
    EXPECT_EQ(outcome.cancel, -1);
    EXPECT_EQ(boxes.Shown().size(), 4u);
    // Printer and copies are stored before the files are checked, so they stay in the instance
    // although the dialog is then cancelled. A cancel with no press of Print before it writes
    // neither.
    EXPECT_EQ(ValueOf(instance, L"__printer_prname"), L"VT_BSTR:Office") << "a failed attempt keeps what it wrote";
    EXPECT_EQ(ValueOf(instance, L"__printer_copycount"), L"VT_I4:2");
    EXPECT_FALSE(outcome.itemsReplaced);
}

TEST_F(PrintDialog, SizeAndOrientationOnlyWhenTheTaskAllowsThem)
{
    // Size 7 is A1, the seventh entry, and orientation 1 is landscape, so both passes start from
    // stored values that differ from the ones chosen later.
    for (bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        TaskRecord& instance = Instance({{L"__printer_usersizechange", HostVariant::Int(allowed)},
                                         {L"__printer_userorientchange", HostVariant::Int(allowed)},
                                         {L"__printer_defpapsize", HostVariant::Int(7)},
                                         {L"__printer_deforientation", HostVariant::Int(1)}});
        driver.Then([&](HWND dialog) {
            EXPECT_EQ(Selected(dialog, IDC_PRINTUI_PAPER_SIZE), L"A1");
            EXPECT_EQ(IsWindowEnabled(GetDlgItem(dialog, IDC_PRINTUI_PAPER_SIZE)) != FALSE, allowed);
            EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PRINTUI_LANDSCAPE), static_cast<UINT>(BST_CHECKED));
            // A forbidden orientation is hidden, while a forbidden paper size stays in view and is
            // only disabled.
            for (int id : {IDC_PRINTUI_ORIENTATION, IDC_PRINTUI_PORTRAIT, IDC_PRINTUI_LANDSCAPE})
                EXPECT_EQ(Visible(dialog, id), allowed) << id;
            const std::vector<std::wstring> sizes = DialogDriver::ComboEntries(dialog, IDC_PRINTUI_PAPER_SIZE);
            EXPECT_EQ(sizes, (std::vector<std::wstring>{L"A", L"B", L"C", L"D", L"E", L"A0", L"A1", L"A2", L"A3", L"A4"}));
            // Messages sent from code reach hidden and disabled controls too, so the controls
            // change in both passes. In the pass without permission the stored values must still
            // hold, which shows that saving depends on the task's setting and not only on the
            // state of the controls.
            SendDlgItemMessageW(dialog, IDC_PRINTUI_PORTRAIT, BM_CLICK, 0, 0);
            Choose(dialog, IDC_PRINTUI_PAPER_SIZE, L"A4");
            DialogDriver::Press(dialog, IDOK);
        });
        Launch(instance);
        // A4 is the tenth entry, so 7 becomes 10 when the change is allowed and remains 7 when it
        // is not.
        EXPECT_EQ(ValueOf(instance, L"__printer_defpapsize"), allowed ? L"VT_I4:10" : L"VT_I4:7");
        EXPECT_EQ(ValueOf(instance, L"__printer_deforientation"), allowed ? L"VT_I4:0" : L"VT_I4:1");
    }
}

TEST_F(PrintDialog, TheVersionButtonsReloadTheTreeKeepingTheTicks)
{
    TaskRecord& instance = Instance({{L"__printer_refversiontype", HostVariant::Int(2)}});
    driver.Then([&](HWND dialog) {
        for (int id : {IDC_PRINTUI_VERSION_LABEL, IDC_PRINTUI_LATEST, IDC_PRINTUI_ATTACHED})
            EXPECT_TRUE(Visible(dialog, id)) << id;
        EXPECT_EQ(IsDlgButtonChecked(dialog, IDC_PRINTUI_LATEST), static_cast<UINT>(BST_CHECKED))
            << "a stored 2 is not 0: the latest version";
        TreeCall(dialog, &IXRefTreeListProbe::Expand, L"Frame.dvxasm");
        TreeCall(dialog, &IXRefTreeListProbe::ClickTick, L"Frame.dvxasm\\Bolt.dvxprt");
        // The button not yet pressed comes first, so each click really changes the version and
        // reloads the tree. The reloaded tree has to be expanded again before its references are
        // looked up.
        for (int button : {IDC_PRINTUI_ATTACHED, IDC_PRINTUI_LATEST}) {
            SendDlgItemMessageW(dialog, button, BM_CLICK, 0, 0);
            TreeCall(dialog, &IXRefTreeListProbe::Expand, L"Frame.dvxasm");
            EXPECT_TRUE(NodeAt(dialog, L"Frame.dvxasm\\Bolt.dvxprt").ticked) << "the user's tick stays";
            EXPECT_FALSE(NodeAt(dialog, L"Frame.dvxasm\\Frame.dvxdrw").ticked);
        }
        DialogDriver::Press(dialog, IDOK);
    });
    const testhost::CommandOutcome outcome = Launch(instance);
    std::vector<std::wstring> flags;
    // The calls are collected before the second launch below, which would add its own listing to
    // them.
    for (const testhost::HostCall& call : host.CallsTo(L"IQorBatchListingColumns::CreateList"))
        flags.push_back(call.args.at(1));
    // One listing when the dialog opens and one for each click. The middle one, for the attached
    // version, differs from the others by 16: 14 + 16 = 30.
    EXPECT_EQ(flags, (std::vector<std::wstring>{L"14", L"30", L"14"}));
    // The latest version is written as 1, even though the instance started with 2.
    EXPECT_EQ(ValueOf(instance, L"__printer_refversiontype"), L"VT_I4:1");
    EXPECT_EQ(Items(outcome), (std::vector<std::wstring>{Item(frame, 1), Item(bolt, 2)})) << "the latest version";

    // A stored 0 hides the label and both buttons, and Print leaves the value as it was.
    TaskRecord& fixed = Instance({{L"__printer_refversiontype", HostVariant::Int(0)}});
    driver.Then([&](HWND dialog) {
        for (int id : {IDC_PRINTUI_VERSION_LABEL, IDC_PRINTUI_LATEST, IDC_PRINTUI_ATTACHED})
            EXPECT_FALSE(Visible(dialog, id)) << id;
        DialogDriver::Press(dialog, IDOK);
    });
    Launch(fixed);
    EXPECT_EQ(ValueOf(fixed, L"__printer_refversiontype"), L"VT_I4:0") << "not written";
}

TEST_F(PrintDialog, TheMarginsTabOnlyWhenTheTaskLeavesAPartOpen)
{
    // Margins and footer are 1 here and so open to the user; the header is 0 and stays with the
    // task. One open part is enough reason for the second tab, and only the open parts can be
    // edited on it.
    TaskRecord& open = Instance({{L"__printer_margintype", HostVariant::Int(1)},
                                 {L"__printer_headertype", HostVariant::Int(0)},
                                 {L"__printer_footertype", HostVariant::Int(1)},
                                 {L"__printer_margintop", HostVariant::Int(12)},
                                 {L"__printer_footercenter", HostVariant::Text(L"Page")}});
    driver.Then([&](HWND dialog) {
        // The test stops here without a second tab, since the steps below switch to it.
        ASSERT_EQ(SendDlgItemMessageW(dialog, IDC_PRINTUI_TABS, TCM_GETITEMCOUNT, 0, 0), 2);
        SelectTab(dialog, 1);
        HWND margins = MarginsOf(dialog);
        ASSERT_TRUE(margins);
        EXPECT_TRUE(GetWindowLongW(margins, GWL_STYLE) & WS_VISIBLE);
        EXPECT_FALSE(GetWindowLongW(TreeWindowOf(dialog), GWL_STYLE) & WS_VISIBLE) << "the tree is hidden";
        EXPECT_EQ(DialogDriver::Text(margins, IDC_PRINTUI_MARGIN_TOP), L"12");
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(margins, IDC_PRINTUI_MARGIN_TOP))) << "the printer's margins";
        EXPECT_FALSE(Visible(margins, IDC_PRINTUI_HEADER_BOX)) << "the header is the task's";
        EXPECT_EQ(DialogDriver::Text(margins, IDC_PRINTUI_FOOTER_CENTER), L"Page");
        // A hidden window keeps its rectangle, so the header box still marks the place that the
        // footer must have taken. Both are in screen coordinates, so the tops compare directly.
        RECT footer, header;
        GetWindowRect(GetDlgItem(margins, IDC_PRINTUI_FOOTER_BOX), &footer);
        GetWindowRect(GetDlgItem(margins, IDC_PRINTUI_HEADER_BOX), &header);
        EXPECT_EQ(footer.top, header.top) << "the footer moved up into the header's place";
        // The custom choice unlocks the margin edits. Only the left margin is then changed, so the
        // top keeps its stored 12 and the untouched bottom is saved as 0.
        SendDlgItemMessageW(margins, IDC_PRINTUI_MARGINS_CUSTOM, BM_CLICK, 0, 0);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(margins, IDC_PRINTUI_MARGIN_TOP)));
        SetDlgItemTextW(margins, IDC_PRINTUI_MARGIN_LEFT, L"5");
        SendDlgItemMessageW(margins, IDC_PRINTUI_FOOTER_CUSTOM, BM_CLICK, 0, 0);
        // The text is saved as typed, with the placeholder left unexpanded.
        SetDlgItemTextW(margins, IDC_PRINTUI_FOOTER_RIGHT, L"%d");
        DialogDriver::Press(dialog, IDOK);
    });
    Launch(open);
    // Choosing a custom footer moves its type from 1 to 2, while the margin type reads 1 before
    // and after. The header's text is not written at all, because that part was not open.
    const struct {
        const wchar_t* name;
        const wchar_t* value;
    } written[] = {
        {L"__printer_margintop", L"VT_I4:12"},     {L"__printer_marginleft", L"VT_I4:5"},
        {L"__printer_marginbottom", L"VT_I4:0"},   {L"__printer_margintype", L"VT_I4:1"},
        {L"__printer_headertype", L"VT_I4:0"},     {L"__printer_footertype", L"VT_I4:2"},
        {L"__printer_footercenter", L"VT_BSTR:Page"}, {L"__printer_footerright", L"VT_BSTR:%d"},
        {L"__printer_headerleft", L"(none)"},
    };
    for (const auto& value : written)
        EXPECT_EQ(ValueOf(open, value.name), value.value) << value.name;

    // None of the three parts is 1 here, so there is no margins tab and Print writes no margin
    // values.
    TaskRecord& closed = Instance({{L"__printer_margintype", HostVariant::Int(0)},
                                   {L"__printer_headertype", HostVariant::Int(2)},
                                   {L"__printer_footertype", HostVariant::Int(0)}});
    driver.Then([&](HWND dialog) {
        EXPECT_EQ(SendDlgItemMessageW(dialog, IDC_PRINTUI_TABS, TCM_GETITEMCOUNT, 0, 0), 1);
        DialogDriver::Press(dialog, IDOK);
    });
    Launch(closed);
    EXPECT_EQ(ValueOf(closed, L"__printer_headertype"), L"VT_I4:2");
    EXPECT_EQ(ValueOf(closed, L"__printer_margintop"), L"(none)");
}

TEST_F(PrintDialog, WithoutTheShowFlagTheDefaultsAreSavedAtOnce)
{
    TaskRecord& instance = Instance({{L"__printer_showprintdlg", HostVariant::Bool(false)},
                                     {L"__printer_prname", HostVariant::Text(L"Office")},
                                     {L"__printer_autoselectrefstype", HostVariant::Int(3)}});
    // Starts as true so that the test also fails if the step does not run. The dialog window is
    // still made and handed to the step, only not shown, and it closes without a button being
    // pressed.
    bool shown = true;
    driver.Then([&](HWND dialog) { shown = IsWindowVisible(dialog) != FALSE; });
    const testhost::CommandOutcome outcome = Launch(instance);
    EXPECT_FALSE(shown);
    EXPECT_EQ(outcome.cancel, 0);
    // Setting 3 ticks both references, where the fixture's usual 0 ticks none.
    EXPECT_EQ(Items(outcome), (std::vector<std::wstring>{Item(frame, 1), Item(bolt, 1), Item(sheet, 1)}))
        << "the automatically ticked references";
    EXPECT_EQ(ValueOf(instance, L"__printer_copycount"), L"VT_I4:1");
    // With nothing stored, the defaults are one copy and the tenth paper size, A4.
    EXPECT_EQ(ValueOf(instance, L"__printer_defpapsize"), L"VT_I4:10");
    EXPECT_TRUE(boxes.Shown().empty());

    // Nothing ticked: told, and the launch goes on with the command's own files.
    TaskRecord& unsupported = Instance({{L"__printer_showprintdlg", HostVariant::Bool(false)},
                                        {L"__printer_prname", HostVariant::Text(L"Office")}});
    const long notes = host.Model().AddFile(parts, L"notes.txt", "text");
    boxes.Answer(IDOK);
    driver.Then([](HWND) {});
    const testhost::CommandOutcome kept = Launch(unsupported, {notes});
    // A visible dialog stays open after this message. Here nobody could correct the choice, so the
    // launch is not cancelled and its items are left as they were.
    EXPECT_EQ(kept.cancel, 0);
    EXPECT_FALSE(kept.itemsReplaced);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Please select at least one file.");
}

TEST_F(PrintDialog, FailuresCancelTheLaunch)
{
    // The listing fails: told, the tree stays empty, so nothing can be printed.
    TaskRecord& instance = Instance();
    // Only the next call fails, which is the listing made while the dialog opens.
    host.FailNext(L"IQorBatchListingColumns::CreateList", E_ACCESSDENIED);
    boxes.Answer(IDOK);
    driver.Then([&](HWND dialog) {
        // Starts at -1 so that the expected 0 can only come from the tree.
        LONG count = -1;
        EXPECT_EQ(TreeOf(dialog)->CountNodes(&count), S_OK);
        EXPECT_EQ(count, 0);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(Launch(instance).cancel, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // Finding the text at position 0 is a test for a prefix. What follows the line break is left
    // unchecked.
    EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Failed to read information about selected files.\n", 0), 0u);

    // No command record, and a task object that is no instance.
    ComPtr<IQorVault> vault = host.Vault();
    // Stays null through both direct calls below, since a refused dialog must not hand out an
    // array.
    SAFEARRAY* files = nullptr;
    boxes.Answer(IDOK).Answer(IDOK);
    EXPECT_FALSE(ShowPrintDialog(vault.Get(), nullptr, &files, true));
    EXPECT_EQ(boxes.Shown()[1].text, L"QorCmd struct is NULL");
    EXPECT_EQ(boxes.Shown()[1].caption, L"DRAVEX Print Add-In");
    EXPECT_TRUE(boxes.Shown()[1].flags & MB_SYSTEMMODAL);
    // This is the object of the setup and not of an instance, so the task object is present but
    // has the wrong kind. The command holds plain pointers, so both smart pointers must outlive
    // the call.
    ComPtr<IDispatch> setup = host.TaskSetupObject(instance);
    QorCmd cmd{};
    cmd.vault = vault.Get();
    cmd.taskObject = setup.Get();
    driver.Then([](HWND) {});
    EXPECT_FALSE(ShowPrintDialog(vault.Get(), &cmd, &files, true));
    EXPECT_EQ(boxes.Shown()[2].text, L"Failed to get IQorTaskInstance ptr from QorCmd");
    EXPECT_EQ(files, nullptr);
}

// A class object of the control's class, registered for this process, that cannot make the control.
class BrokenTreeFactory : public IClassFactory {
public:
    // Hands out the object without counting a reference, in keeping with AddRef and Release below.
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *out = this;
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // The factory lives on the test's stack, so the counts are constants and Release deletes
    // nothing. Its life has to be covered by the registration instead, which must end before the
    // object does.
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP CreateInstance(IUnknown*, REFIID, void** out) override
    {
        *out = nullptr;
        return E_OUTOFMEMORY;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }
};

TEST_F(PrintDialog, AControlThatCannotBeMadeCancelsTheDialog)
{
    BrokenTreeFactory factory;
    DWORD cookie = 0;
    // While this registration lasts, COM finds the class in the process and asks this factory for
    // the control. The cookie is needed to end it.
    ASSERT_EQ(CoRegisterClassObject(CLSID_XRefTreeListCtrl, &factory, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie),
              S_OK);
    TaskRecord& instance = Instance();
    boxes.Answer(IDOK);
    driver.Then([](HWND) {});
    const testhost::CommandOutcome outcome = Launch(instance);
    // Revoked before the checks, because a failing ASSERT leaves the test at once and COM would
    // keep a pointer to a factory that no longer exists.
    CoRevokeClassObject(cookie);
    EXPECT_EQ(outcome.cancel, -1);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text.rfind(L"Could not create the IXRefTreeListCtrl control.\n", 0), 0u);
    EXPECT_EQ(boxes.Shown()[0].caption, L"Print Task");
    EXPECT_EQ(boxes.Shown()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
}
// Where each kind of anchored window stands after its parent grew by dx and dy: an edge anchored to the parent's
// edge keeps its distance to it, an edge anchored to neither side stays.
RECT Anchored(RECT before, unsigned anchors, int dx, int dy)
{
    // Works on one axis. With edges 10 and 50 and a growth of 90, a low anchor alone gives 10 and
    // 50, a high anchor alone moves the window to 100 and 140, and both together stretch it to 10
    // and 140.
    const auto edges = [](LONG& low, LONG& high, bool lowAnchored, bool highAnchored, int growth) {
        if (highAnchored)
            high += growth;
        if (highAnchored && !lowAnchored)
            low += growth;
    };
    // The anchor bits are 1 for left, 2 for top, 4 for right and 8 for bottom, so the horizontal
    // axis uses 1 and 4 and the vertical one 2 and 8.
    edges(before.left, before.right, anchors & 1, anchors & 4, dx);
    edges(before.top, before.bottom, anchors & 2, anchors & 8, dy);
    return before;
}

TEST_F(PrintDialog, AResizeKeepsTheAnchoredDistancesAboveTheMinimumSize)
{
    // A version type other than 0 keeps the version label and buttons in use, so their places can
    // be checked too.
    TaskRecord& instance = Instance({{L"__printer_refversiontype", HostVariant::Int(2)}});
    driver.Then([&](HWND dialog) {
        MINMAXINFO limits = {};
        SendMessageW(dialog, WM_GETMINMAXINFO, 0, reinterpret_cast<LPARAM>(&limits));
        EXPECT_EQ(limits.ptMinTrackSize.x, 500);
        EXPECT_EQ(limits.ptMinTrackSize.y, 540);

        HWND margins = MarginsOf(dialog);
        ASSERT_TRUE(margins);
        const unsigned Sides = 1 | 2 | 4 | 8, Vertical = 2 | 8;
        // The anchors refer to each window's direct parent: the tab control for the tree, the
        // margins page for its boxes and edits, and the dialog for the rest.
        const struct {
            HWND window;
            unsigned anchors;
            bool horizontal;  // false: kept across at a fraction of the width, only its height is checked
        } watched[] = {
            {GetDlgItem(dialog, IDC_PRINTUI_TABS), Sides, true},
            {TreeWindowOf(dialog), Sides, true},
            {margins, Sides, true},
            {GetDlgItem(dialog, IDC_PRINTUI_LATEST), 2 | 4, true},
            {GetDlgItem(dialog, IDC_PRINTUI_VERSION_LABEL), 2 | 4, true},
            {GetDlgItem(dialog, IDC_PRINTUI_ORIENTATION), 1 | 8, true},
            {GetDlgItem(dialog, IDC_PRINTUI_COPIES), 1 | 8, true},
            {GetDlgItem(dialog, IDC_PRINTUI_PRINTER), 1 | 4 | 8, true},
            {GetDlgItem(dialog, IDC_PRINTUI_TOTAL), 1 | 4 | 8, true},
            {GetDlgItem(dialog, IDOK), 4 | 8, true},
            {GetDlgItem(dialog, IDC_PRINTUI_HELP), 4 | 8, true},
            {GetDlgItem(dialog, IDC_PRINTUI_SIZE_GRIP), 4 | 8, true},
            {GetDlgItem(margins, IDC_PRINTUI_HEADER_BOX), 1 | 2 | 4, true},
            {GetDlgItem(margins, IDC_PRINTUI_FOOTER_BOX), Sides, true},
            {GetDlgItem(margins, IDC_PRINTUI_MARGIN_TOP), 2, false},
            {GetDlgItem(margins, IDC_PRINTUI_HEADER_CENTER), 2, false},
            {GetDlgItem(margins, IDC_PRINTUI_FOOTER_CENTER_LABEL), 2, false},
            {GetDlgItem(margins, IDC_PRINTUI_FOOTER_CENTER), Vertical, false},
        };
        // The parent's size is kept for each window, because the parents differ and each growth
        // has to be measured on its own.
        std::vector<RECT> before, parentsBefore;
        for (const auto& w : watched) {
            ASSERT_TRUE(w.window);
            before.push_back(RectInParent(w.window));
            RECT parent;
            GetClientRect(GetParent(w.window), &parent);
            parentsBefore.push_back(parent);
        }
        RECT frame;
        GetWindowRect(dialog, &frame);
        SetWindowPos(dialog, nullptr, 0, 0, frame.right - frame.left + 90, frame.bottom - frame.top + 70,
                     SWP_NOMOVE | SWP_NOZORDER);
        for (size_t i = 0; i < std::size(watched); ++i) {
            SCOPED_TRACE(i);
            RECT parent;
            GetClientRect(GetParent(watched[i].window), &parent);
            // Uses the growth the parent really had instead of the 90 and 70 asked for, so the
            // check also holds for windows nested inside other resized windows.
            const int dx = parent.right - parentsBefore[i].right, dy = parent.bottom - parentsBefore[i].bottom;
            // If the parent had not grown, the expected rectangle would equal the old one and the
            // checks would pass without proving anything.
            EXPECT_GT(dy, 0) << "the parent grew";
            const RECT expected = Anchored(before[i], watched[i].anchors, dx, dy);
            const RECT after = RectInParent(watched[i].window);
            EXPECT_EQ(after.top, expected.top);
            EXPECT_EQ(after.bottom, expected.bottom);
            if (watched[i].horizontal) {
                EXPECT_EQ(after.left, expected.left);
                EXPECT_EQ(after.right, expected.right);
            }
        }
        DialogDriver::Press(dialog, IDCANCEL);
    });
    Launch(instance);
}

// The drawing system of Windows with another version of Windows.
OSVERSIONINFOW erasedOnVersion = {};
// The drawing system holds plain function pointers, which cannot carry a value, so the version
// comes from a variable at namespace scope that the test sets for each case.
OSVERSIONINFOW EraseVersion()
{
    return erasedOnVersion;
}
// Libraries and functions are still loaded by Windows itself; only the answer about the version is
// replaced.
const DrawingSystem EraseDrawingSystem = {::LoadLibraryW, ::GetProcAddress, EraseVersion};

// Puts the given system in place for one scope and takes it out again on the way out, also when an
// assertion leaves early. Only the pointer is passed on, so the system must live at least as long
// as the scope.
struct DrawingSystemInPlace {
    explicit DrawingSystemInPlace(const DrawingSystem& system) { SetDrawingSystem(&system); }
    ~DrawingSystemInPlace() { SetDrawingSystem(nullptr); }
};

// The window that the dialog left out of the background it erased, by name: "tabs", "tree", "margins", "none"
// when nothing was left out, "another" for any other area.
std::string LeftOutOfErase(HWND dialog)
{
    RECT client;
    GetClientRect(dialog, &client);
    // The erase goes into a bitmap in memory, so what is on the screen does not matter. The
    // window's own context is needed only to make the bitmap and is given back at once.
    HDC screen = GetDC(dialog);
    HDC dc = CreateCompatibleDC(screen);
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(dialog, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(dialog, WM_ERASEBKGND, reinterpret_cast<WPARAM>(dc), 0);
    // GetClipRgn copies into a region that must already exist. It returns 1 when the context has a
    // clip region and 0 when it has none, so a dialog that left nothing out gives "none".
    HRGN clip = CreateRectRgn(0, 0, 0, 0);
    std::string leftOut = GetClipRgn(dc, clip) == 1 ? "another" : "none";
    const std::pair<const char*, HWND> candidates[] = {
        {"tabs", GetDlgItem(dialog, IDC_PRINTUI_TABS)}, {"tree", TreeWindowOf(dialog)}, {"margins", MarginsOf(dialog)}};
    for (const auto& candidate : candidates) {
        RECT rect;
        GetWindowRect(candidate.second, &rect);
        // Maps to the dialog and not to the direct parent as RectInParent does, because the tree
        // is a child of the tab control while the clip region is in the dialog's coordinates.
        MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
        HRGN expected = CreateRectRgnIndirect(&client);
        HRGN window = CreateRectRgnIndirect(&rect);
        // The expected region is the whole client area with the window's rectangle cut out, and it
        // must equal the clip region exactly.
        CombineRgn(expected, expected, window, RGN_DIFF);
        // Once a name is found the test for "another" no longer holds, so the first match wins and
        // later windows cannot overwrite it.
        if (leftOut == "another" && EqualRgn(clip, expected))
            leftOut = candidate.first;
        DeleteObject(window);
        DeleteObject(expected);
    }
    DeleteObject(clip);
    // A bitmap cannot be deleted while it is selected into a context, so the old one goes back
    // first.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return leftOut;
}

TEST_F(PrintDialog, TheEraseLeavesOutTheTabsOnVersion6ElseTheShownPage)
{
    // From major version 6 on the tab control is left out whichever page is shown, as the row with
    // 10 and tab 1 shows. On 5 it is the page itself: the tree for tab 0, the margins for tab 1.
    // With the tab control hidden nothing is left out on either.
    const struct {
        DWORD major;
        int tab;
        bool tabsShown;
        const char* leftOut;
    } cases[] = {
        {6, 0, true, "tabs"},  {10, 1, true, "tabs"},   {5, 0, true, "tree"},
        {5, 1, true, "margins"}, {6, 0, false, "none"}, {5, 0, false, "none"},
    };
    TaskRecord& instance = Instance();
    driver.Then([&](HWND dialog) {
        // Windows counts a child as visible only while its parents are shown, so the dialog is
        // shown before the cases show and hide the tab control. It is not activated.
        ShowWindow(dialog, SW_SHOWNA);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::to_string(c.major) + " " + c.leftOut);
            erasedOnVersion.dwPlatformId = VER_PLATFORM_WIN32_NT;
            erasedOnVersion.dwMajorVersion = c.major;
            // Set again for each case and removed at the end of it, after the version has been
            // filled in.
            DrawingSystemInPlace system(EraseDrawingSystem);
            SelectTab(dialog, c.tab);
            // Sets the visibility both ways in each case, so a case does not depend on what the
            // one before it left.
            ShowWindow(GetDlgItem(dialog, IDC_PRINTUI_TABS), c.tabsShown ? SW_SHOWNA : SW_HIDE);
            EXPECT_EQ(LeftOutOfErase(dialog), c.leftOut);
        }
        DialogDriver::Press(dialog, IDCANCEL);
    });
    Launch(instance);
}

TEST_F(PrintDialog, AMissingTemplateShowsNothing)
{
    // No answer is queued: a dialog shown would fail the test.
    for (UINT templateId : {0u, 4242u}) {
        // A template that cannot be found must look to the caller like a cancelled dialog, not
        // like the -1 that Windows itself reports for a dialog it cannot make.
        CDllDlg dialog(templateId, nullptr);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << templateId;
    }
    // The page is built with a template that exists, but Create is given one that does not, once
    // by number and once by name. Both must fail and leave the object without a window.
    CDllDlg page(IDD_PRINT_UI_MARGINS, nullptr);
    EXPECT_FALSE(page.Create(4242, GetDesktopWindow()));
    EXPECT_FALSE(page.Create(L"PRINTUIMISSING", GetDesktopWindow()));
    EXPECT_EQ(page.GetSafeHwnd(), nullptr);
}
}  // namespace
