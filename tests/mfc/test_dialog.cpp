// The dialog framework: the message switch and its handlers, the initialisation guard, the exception
// boundary, pages on a window that is not ours, the module state, data exchange and the control views.
#include <gtest/gtest.h>
#include <comdef.h>
#include <functional>
#include <string>
#include <vector>
#include "AfxModuleState.h"
#include "CButton.h"
#include "CComboBox.h"
#include "CDialog.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "CMenu.h"
#include "CRichEditCtrl.h"
#include "DialogDriver.h"
#include "DialogTestIds.h"
#include "MessageBoxAnswers.h"
#include "PopupMenuAnswers.h"

namespace {

// A page that records what reaches its handlers and may be told to fail in one.
class CTestPage : public CDialog {
public:
    CTestPage() : CDialog(IDD_TEST_PAGE) {}
    // OnOK is out of the tests' reach, so this passes the call on.
    void Ok() { OnOK(); }

    std::vector<std::wstring> calls;
    std::function<void()> onButton;  // run by a click on IDC_TEST_BUTTON
    // Record overwrites this on every call, so it tells which module state was active in the
    // handler that ran last.
    const AFX_MODULE_STATE* stateInHandler = nullptr;
    // Counts the runs of DoDataExchange, which shows whether UpdateData reached the exchange at
    // all.
    int exchanges = 0;
    int check = 0;
    CString text;
    int maxChars = 8;
    // Turns on the page's own rule in DoDataExchange: a checked box needs a text.
    bool refuseEmpty = false;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The page's own set-up changes controls: none of it may reach a handler.
        SetDlgItemText(IDC_TEST_EDIT, L"set up");
        ::SendMessageW(GetDlgItem(IDC_TEST_BUTTON), BM_CLICK, 0, 0);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        ++exchanges;
        DDX_Check(pDX, IDC_TEST_CHECK, check);
        // The text is exchanged directly before its length check, because a failing check puts the
        // focus on the control exchanged last.
        DDX_Text(pDX, IDC_TEST_EDIT, text);
        DDV_MaxChars(pDX, text, maxChars);
        if (pDX->m_bSaveAndValidate && refuseEmpty && check && text.IsEmpty()) {
            // Naming the check box first makes it the control that gets the focus when Fail
            // refuses the save. Fail shows no message of its own, so this refusal comes without a
            // box.
            pDX->PrepareCtrl(IDC_TEST_CHECK);
            pDX->Fail();
        }
    }
    void OnButtonClicked(int id) override
    {
        // The click is recorded before onButton runs, so it is in the list even if onButton
        // throws.
        Record(L"clicked " + std::to_wstring(id));
        if (id == IDC_TEST_BUTTON && onButton)
            onButton();
    }
    void OnComboSelChange(int id) override { Record(L"selchange " + std::to_wstring(id)); }
    void OnEditChange(int id) override { Record(L"change " + std::to_wstring(id)); }
    bool OnNotify(const NMHDR& header, LRESULT& result) override
    {
        // The codes of list view notifications are negative numbers held in an unsigned field.
        // Hence the cast here, and the cast back to int for the recorded text.
        if (header.code != static_cast<UINT>(LVN_KEYDOWN))
            return false;  // the list's own notifications keep their default answers
        Record(L"notify " + std::to_wstring(header.idFrom) + L" " + std::to_wstring(static_cast<int>(header.code)));
        // The value 77 is arbitrary. It only has to be nonzero, so that the test can tell this
        // result from a default answer.
        result = 77;
        return true;
    }
    void OnSize(UINT, int cx, int cy) override { Record(L"size " + std::to_wstring(cx) + L"x" + std::to_wstring(cy)); }
    void OnShowWindow(bool show, UINT) override { Record(show ? L"show" : L"hide"); }
    bool OnPrivateMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override
    {
        // Returning false leaves the message unhandled. The test sends 0x468 to see that such a
        // message gets 0 and is not recorded.
        if (message != 0x467)
            return false;
        Record(L"private " + std::to_wstring(wParam));
        result = 1234;
        return true;
    }

private:
    void Record(const std::wstring& call)
    {
        stateInHandler = AfxGetModuleState();
        calls.push_back(call);
    }
};

// A window that is not the framework's, as the host's setup dialog is to a page.
class ForeignWindow {
public:
    // The window is created without WS_VISIBLE, so running the tests does not put it on the
    // screen.
    ForeignWindow()
        : m_window(::CreateWindowExW(0, L"STATIC", L"host", WS_OVERLAPPEDWINDOW, 0, 0, 500, 400, nullptr, nullptr,
                                     nullptr, nullptr))
    {
    }
    ~ForeignWindow()
    {
        // A test may have destroyed the window already, as
        // TheHostDestroyingTheWindowLeavesNoPathThroughIt does.
        if (::IsWindow(m_window))
            ::DestroyWindow(m_window);
    }
    HWND get() const { return m_window; }

private:
    HWND m_window;
};

class DialogFramework : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(AfxInitRichEdit2());
        ASSERT_TRUE(page.Create(IDD_TEST_PAGE, host.get()));
        // Tests that count calls start from an empty list, whatever arrived while the page was
        // being created.
        page.calls.clear();
    }
    HWND Item(int id) const { return page.GetDlgItem(id); }
    LRESULT Command(int id, UINT code) const
    {
        // Builds the notice as a control sends it, with the id in the low word, the code in the
        // high word and the control's handle as lParam. SendMessageW returns after the handler has
        // run, so the result and the records can be checked at once.
        return ::SendMessageW(page, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(Item(id)));
    }

    // Declared before the page, so the page is destroyed while its parent window still exists.
    ForeignWindow host;
    CTestPage page;
};

TEST_F(DialogFramework, PageIsAHiddenChildOfTheForeignWindow)
{
    EXPECT_EQ(::GetParent(page), host.get());
    EXPECT_TRUE(::GetWindowLongW(page, GWL_STYLE) & WS_CHILD);
    EXPECT_FALSE(::IsWindowVisible(page)) << "the host shows the page";
}

TEST_F(DialogFramework, MessagesReachTheirHandlersWithTheirResults)
{
    // The notification case sends the address of this header, so it has to live as long as the
    // table.
    NMHDR header{Item(IDC_TEST_LIST), IDC_TEST_LIST, static_cast<UINT>(LVN_KEYDOWN)};
    const struct {
        const char* why;
        std::function<LRESULT()> send;
        std::wstring call;
        LRESULT result;
    } cases[] = {
        {"a click", [&] { return Command(IDC_TEST_BUTTON, BN_CLICKED); },
         L"clicked " + std::to_wstring(IDC_TEST_BUTTON), 0},
        {"a new choice in a combo box", [&] { return Command(IDC_TEST_COMBO, CBN_SELCHANGE); },
         L"selchange " + std::to_wstring(IDC_TEST_COMBO), 0},
        {"a changed edit", [&] { return Command(IDC_TEST_EDIT, EN_CHANGE); }, L"change " + std::to_wstring(IDC_TEST_EDIT), 0},
        {"a notification, with the handler's result",
         [&] { return ::SendMessageW(page, WM_NOTIFY, IDC_TEST_LIST, reinterpret_cast<LPARAM>(&header)); },
         L"notify " + std::to_wstring(IDC_TEST_LIST) + L" " + std::to_wstring(static_cast<int>(LVN_KEYDOWN)), 77},
        {"a size", [&] { return ::SendMessageW(page, WM_SIZE, SIZE_RESTORED, MAKELPARAM(120, 80)); }, L"size 120x80", 0},
        {"shown", [&] { return ::SendMessageW(page, WM_SHOWWINDOW, TRUE, 0); }, L"show", 0},
        {"a private message, with the handler's result", [&] { return ::SendMessageW(page, 0x467, 5, 0); },
         L"private 5", 1234},
    };
    for (const auto& c : cases) {
        page.calls.clear();
        const LRESULT result = c.send();
        // Exactly one record is expected, so a message that reaches two handlers fails as well.
        ASSERT_EQ(page.calls.size(), 1u) << c.why;
        EXPECT_EQ(page.calls[0], c.call) << c.why;
        // For a 0 in the table only the handler call is checked, not the value returned.
        if (c.result) {
            EXPECT_EQ(result, c.result) << c.why;
        }
    }
    page.calls.clear();
    EXPECT_EQ(::SendMessageW(page, 0x468, 0, 0), 0) << "a private message the page does not handle";
    // The combo box sends this code when its list opens; only a new selection has a handler.
    EXPECT_EQ(Command(IDC_TEST_COMBO, CBN_DROPDOWN), 0) << "other notifications are not routed";
    EXPECT_TRUE(page.calls.empty());
}

TEST_F(DialogFramework, NothingOfTheSetUpReachesTheHandlers)
{
    // A new page is needed, because SetUp has already cleared the list of the fixture's page.
    CTestPage fresh;
    ASSERT_TRUE(fresh.Create(IDD_TEST_PAGE, host.get()));
    EXPECT_TRUE(fresh.calls.empty()) << "the page's own set-up is not the user's";
    // An edit sends EN_CHANGE when its text is set by program too. The same call inside
    // OnInitDialog went unheard, so the difference lies in the set-up being over.
    fresh.SetDlgItemText(IDC_TEST_EDIT, L"typed");
    ASSERT_EQ(fresh.calls.size(), 1u) << "after its set-up the page hears its controls";
    EXPECT_EQ(fresh.calls[0], L"change " + std::to_wstring(IDC_TEST_EDIT));
}

TEST_F(DialogFramework, HandlersRunUnderTheStateOfTheModuleThatMadeTheWindow)
{
    AFX_MODULE_STATE other{nullptr, nullptr, nullptr};
    // The other state is active until the end of this test. The page was created in SetUp, before
    // the switch, so its handler must see the module's own state and not this one.
    AFX_MANAGE_STATE(&other);
    Command(IDC_TEST_BUTTON, BN_CLICKED);
    EXPECT_EQ(page.stateInHandler, AfxGetStaticModuleState());
    EXPECT_EQ(AfxGetModuleState(), &other) << "the caller's state is back after the message";
}

TEST_F(DialogFramework, AFailingHandlerIsReportedAndGoesNoFurther)
{
    // E_ACCESSDENIED is 0x80070005, the code looked for in the message box below.
    page.onButton = [] { _com_raise_error(E_ACCESSDENIED); };
    MessageBoxAnswers boxes;
    // The answer has to be ready before the click, since the box opens while the click is still
    // being handled.
    boxes.Answer(IDOK);
    EXPECT_EQ(Command(IDC_TEST_BUTTON, BN_CLICKED), 0);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_NE(boxes.Shown()[0].text.find(L"[0x80070005]"), std::wstring::npos) << "the failure's code is told";
    EXPECT_EQ(boxes.Shown()[0].caption, L"test_dialog");
    // A failure ends a modal dialog, as AFailingHandlerEndsItWithAbort shows, but a page belongs
    // to its host and must remain.
    EXPECT_TRUE(::IsWindow(page)) << "a page stays for its host";
}

TEST_F(DialogFramework, TheHostDestroyingTheWindowLeavesNoPathThroughIt)
{
    ::DestroyWindow(host.get());
    // Windows destroys child windows along with their parent, and the page must notice this and
    // drop its handle.
    EXPECT_EQ(page.GetSafeHwnd(), nullptr);
    EXPECT_TRUE(page.UpdateData(TRUE)) << "without a window there is nothing to exchange";

    // The page is made with new so that it can be deleted while its host window is still alive.
    // That way the end of its window can only come from the deletion.
    auto* owned = new CTestPage;
    ForeignWindow second;
    ASSERT_TRUE(owned->Create(IDD_TEST_PAGE, second.get()));
    // The handle is copied because the page object can no longer be asked for it after the delete.
    HWND window = *owned;
    delete owned;
    EXPECT_FALSE(::IsWindow(window)) << "deleting a page destroys its window";
}

TEST_F(DialogFramework, DataExchangeBothWaysAndItsRefusals)
{
    page.check = 1;
    page.text = L"abc";
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ(CButton(Item(IDC_TEST_CHECK)).GetCheck(), BST_CHECKED);
    EXPECT_EQ(page.GetDlgItemText(IDC_TEST_EDIT), L"abc");
    // The value is maxChars, which DDV_MaxChars passes on to the edit while loading.
    EXPECT_EQ(CEdit(Item(IDC_TEST_EDIT)).GetLimitText(), 8u) << "loading limits the edit";

    CButton(Item(IDC_TEST_CHECK)).SetCheck(BST_UNCHECKED);
    // Eight characters are exactly the limit and are accepted; the first refusal below uses nine.
    page.SetDlgItemText(IDC_TEST_EDIT, L"12345678");
    ASSERT_TRUE(page.UpdateData(TRUE));
    EXPECT_EQ(page.check, 0);
    EXPECT_EQ(page.text, L"12345678");

    const struct {
        const char* why;
        int check;
        const wchar_t* text;
        int focus;
        size_t boxes;
    } refusals[] = {
        {"a text over the limit, told in a box, the focus on its edit", 0, L"123456789", IDC_TEST_EDIT, 1},
        {"the page's own refusal, the focus on the control it prepared", 1, L"", IDC_TEST_CHECK, 0},
    };
    page.refuseEmpty = true;
    // The focus is first moved to the button, so finding it on the expected control proves that
    // the refusal moved it there.
    for (const auto& r : refusals) {
        ::SetFocus(Item(IDC_TEST_BUTTON));
        CButton(Item(IDC_TEST_CHECK)).SetCheck(r.check);
        // The limit of an edit holds for typing, not for a text set by program, which is how nine
        // characters get in and the check on saving is reached.
        page.SetDlgItemText(IDC_TEST_EDIT, r.text);
        MessageBoxAnswers boxes;
        // An answer is prepared only where a box is expected; the page's own refusal shows none.
        if (r.boxes)
            boxes.Answer(IDOK);
        EXPECT_FALSE(page.UpdateData(TRUE)) << r.why;
        EXPECT_EQ(boxes.Shown().size(), r.boxes) << r.why;
        EXPECT_EQ(::GetFocus(), Item(r.focus)) << r.why;
    }
}

TEST(DialogWithoutWindow, UpdateDataAndOkTouchNoHandle)
{
    CTestPage page;
    EXPECT_TRUE(page.UpdateData(TRUE));
    EXPECT_TRUE(page.UpdateData(FALSE));
    page.Ok();
    // Neither the two UpdateData calls nor OnOK may run the exchange, although both report success
    // or simply return.
    EXPECT_EQ(page.exchanges, 0) << "an option page never shown has no controls to exchange";
    EXPECT_EQ(page.GetSafeHwnd(), nullptr);
}

// A modal dialog whose button runs the test's code.
class CTestModal : public CDialog {
public:
    CTestModal() : CDialog(IDD_TEST_MODAL) {}
    // Must be set before the button is pressed, since the handler calls it without testing for an
    // empty function.
    std::function<void()> onButton;

protected:
    void OnButtonClicked(int id) override
    {
        if (id == IDC_TEST_BUTTON)
            onButton();
    }
};

TEST(ModalDialog, AFailingHandlerEndsItWithAbort)
{
    const struct {
        const char* why;
        std::function<void()> fail;
    } cases[] = {
        {"a COM failure", [] { _com_raise_error(E_FAIL); }},
        {"any other exception", [] { throw std::runtime_error("broken"); }},
    };
    for (const auto& c : cases) {
        CTestModal dialog;
        dialog.onButton = c.fail;
        DialogDriver driver;
        // The press is arranged beforehand because DoModal does not return until the dialog has
        // ended.
        driver.Then([](HWND window) { DialogDriver::Press(window, IDC_TEST_BUTTON); });
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        EXPECT_EQ(dialog.DoModal(), IDABORT) << c.why;
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.why;
        // Searching backwards from position 0 can only match at the start, so this checks how the
        // message begins and leaves the rest open.
        EXPECT_EQ(boxes.Shown()[0].text.rfind(L"The command could not be completed.", 0), 0u) << c.why;
    }
}

TEST_F(DialogFramework, ComboBoxEntriesWithData)
{
    CComboBox combo(Item(IDC_TEST_COMBO));
    combo.AddString(L"one");
    combo.AddString(L"three");
    EXPECT_EQ(combo.InsertString(1, L"two"), 1);
    // Inserting "two" at 1 has moved "three" to index 2, so the data belongs to "three".
    combo.SetItemData(2, 30);
    EXPECT_EQ(combo.GetCount(), 3);
    // A start of -1 searches the list from its first entry.
    EXPECT_EQ(combo.FindStringExact(-1, L"THREE"), 2) << "found ignoring case";
    EXPECT_EQ(combo.FindStringExact(-1, L"thre"), CB_ERR) << "only the whole text";
    EXPECT_EQ(combo.GetItemData(2), 30u);
    EXPECT_EQ(combo.GetLBText(1), L"two");
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
}

TEST_F(DialogFramework, RichEditHoldsItsText)
{
    wchar_t className[32] = {};
    ::GetClassNameW(Item(IDC_TEST_RICH), className, 32);
    EXPECT_STREQ(className, L"RichEdit20W");
    CRichEditCtrl rich(Item(IDC_TEST_RICH));
    rich.LimitText(5000);
    rich.SetEventMask(ENM_CHANGE);
    rich.SetWindowText(L"Sub main\r\nEnd Sub");
    // A rich edit of this class keeps a line end as a single carriage return, so getting both
    // characters back shows that reading the text restores them.
    EXPECT_EQ(std::wstring(rich.GetWindowText()), L"Sub main\r\nEnd Sub");
}

TEST_F(DialogFramework, ListViewColumnsItemsImagesAndSelection)
{
    CListCtrl list(Item(IDC_TEST_LIST));
    // Images in columns other than the first need LVS_EX_SUBITEMIMAGES; the image set for item 1,
    // column 1 below depends on it.
    list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES);
    EXPECT_EQ(list.GetExtendedStyle() & (LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES),
              static_cast<DWORD>(LVS_EX_FULLROWSELECT | LVS_EX_SUBITEMIMAGES));
    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32, 2, 0);
    ImageList_AddIcon(images, ::LoadIconW(nullptr, IDI_APPLICATION));
    ImageList_AddIcon(images, ::LoadIconW(nullptr, IDI_WARNING));
    list.SetImageList(images, LVSIL_SMALL);
    EXPECT_EQ(list.GetImageList(LVSIL_SMALL), images);
    EXPECT_EQ(list.InsertColumn(0, L"Name", LVCFMT_LEFT, 100), 0);
    EXPECT_EQ(list.InsertColumn(1, L"State", LVCFMT_LEFT, 60), 1);
    EXPECT_EQ(list.InsertItem(0, L"first", 0), 0);
    EXPECT_EQ(list.InsertItem(1, L"second", 1), 1);
    // Item 1, column 1 gets 300 characters, so reading it back takes more than one attempt.
    list.SetItemText(1, 1, std::wstring(300, L'x').c_str());
    list.SetItemImage(1, 1, 1);
    list.SetItemData(0, 10);
    list.SetItemData(1, 20);
    EXPECT_EQ(list.GetItemText(1, 1), std::wstring(300, L'x').c_str()) << "a text longer than the first buffer";
    // The first column's image was given to InsertItem, the second column's to SetItemImage.
    EXPECT_EQ(list.GetItemImage(1, 0), 1);
    EXPECT_EQ(list.GetItemImage(1, 1), 1);
    EXPECT_EQ(list.GetItemData(1), 20u);

    list.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
    EXPECT_EQ(list.GetSelectedCount(), 1u);
    // A start of -1 includes item 0 in the search, and the selected item 1 is the one found.
    EXPECT_EQ(list.GetNextItem(-1, LVNI_SELECTED), 1);
    // With item 0 gone the second item moves up to index 0 and must still carry its 20.
    list.DeleteItem(0);
    EXPECT_EQ(list.GetItemCount(), 1);
    EXPECT_EQ(list.GetItemData(0), 20u) << "the other item keeps its data";
    list.DeleteAllItems();
    EXPECT_EQ(list.GetItemCount(), 0);
    ImageList_Destroy(images);
}

TEST(PopupMenu, AnsweredOrDismissedThroughTheSeam)
{
    const struct {
        const char* why;
        UINT answer;
    } cases[] = {
        {"a command of the sub-menu chosen", 12},
        {"dismissed", 0},
    };
    for (const auto& c : cases) {
        // Both menus are built anew for each case, because AppendPopup takes the sub-menu away
        // from its CMenu.
        CMenu menu;
        ASSERT_TRUE(menu.CreatePopupMenu());
        menu.AppendMenu(MF_STRING, 11, L"Copy");
        menu.AppendMenu(MF_SEPARATOR);
        CMenu sub;
        ASSERT_TRUE(sub.CreatePopupMenu());
        // The item is grayed, yet 12 can still be given as the answer. The grayed state is checked
        // separately in what was recorded.
        sub.AppendMenu(MF_STRING | MF_GRAYED, 12, L"Variable");
        ASSERT_TRUE(menu.AppendPopup(sub, L"Insert"));
        EXPECT_EQ(sub.GetSafeHmenu(), nullptr) << "the parent owns its sub-menu";

        PopupMenuAnswers answers;
        answers.Answer(c.answer);
        EXPECT_EQ(menu.TrackPopupMenu(TPM_LEFTALIGN, 0, 0, nullptr), c.answer) << c.why;
        ASSERT_EQ(answers.Shown().size(), 1u);
        const auto& items = answers.Shown()[0];
        // The separator counts as an item, so the sub-menu is found at index 2.
        ASSERT_EQ(items.size(), 3u) << c.why;
        EXPECT_EQ(items[0].id, 11u);
        EXPECT_EQ(items[0].text, L"Copy");
        EXPECT_EQ(items[2].text, L"Insert");
        ASSERT_EQ(items[2].items.size(), 1u);
        EXPECT_EQ(items[2].items[0].id, 12u);
        EXPECT_TRUE(items[2].items[0].grayed);
    }
}

}  // namespace

// A page with a radio group and a number, whose number edit has a control object that takes its own change
// notices.
class CExchangePage : public CDialog {
public:
    // Counts the change notices reflected to it.
    class NumberEdit : public CWnd {
    public:
        int changes = 0;
        bool OnChildNotify(UINT message, WPARAM wParam, LPARAM, LRESULT& result) override
        {
            // The high word of wParam holds the notification code. Anything other than a change is
            // passed on by returning false; a change is kept here and does not reach the page's
            // OnEditChange.
            if (message != WM_COMMAND || HIWORD(wParam) != EN_CHANGE)
                return false;
            ++changes;
            result = 0;
            return true;
        }
    };

    CExchangePage() : CDialog(IDD_TEST_EXCHANGE) {}
    int choice = 0;
    float number = 0;
    int pageChanges = 0;
    NumberEdit edit;

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // From here on the edit's notices are offered to the edit object first. The control has to
        // exist by then, which it does once the dialog is being initialised.
        edit.SubclassDlgItem(IDC_TEST_NUMBER, this);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override
    {
        // The group is named by its first button in the dialog's order, which is the one with the
        // SECOND id. The saved index follows that order and not the ids: 0 is SECOND, 1 is FIRST
        // and 2 is THIRD.
        DDX_Radio(pDX, IDC_TEST_RADIO_SECOND, choice);
        DDX_Text(pDX, IDC_TEST_NUMBER, number);
    }
    void OnEditChange(int) override { ++pageChanges; }
};

TEST(DataExchange, RadioGroupsInTabOrderAndNumbers)
{
    ForeignWindow host;
    CExchangePage page;
    ASSERT_TRUE(page.Create(IDD_TEST_EXCHANGE, host.get()));
    auto checked = [&](int id) { return CButton(page.GetDlgItem(id)).GetCheck() == BST_CHECKED; };

    const struct {
        const char* why;
        int choice;
        bool second, first, third;
    } loads[] = {
        {"index 0 is the group's first button in the dialog's order", 0, true, false, false},
        {"index 1", 1, false, true, false},
        {"index 2", 2, false, false, true},
        {"an index outside the group checks none", 5, false, false, false},
    };
    // Checked beforehand, so that a load which ran past the end of the radio group would clear it
    // and be noticed.
    CButton(page.GetDlgItem(IDC_TEST_AFTER_GROUP)).SetCheck(BST_CHECKED);
    for (const auto& c : loads) {
        page.choice = c.choice;
        ASSERT_TRUE(page.UpdateData(FALSE));
        EXPECT_EQ(checked(IDC_TEST_RADIO_SECOND), c.second) << c.why;
        EXPECT_EQ(checked(IDC_TEST_RADIO_FIRST), c.first) << c.why;
        EXPECT_EQ(checked(IDC_TEST_RADIO_THIRD), c.third) << c.why;
        EXPECT_TRUE(checked(IDC_TEST_AFTER_GROUP)) << c.why << ": the next group is left alone";
        // Saving straight after loading must give the same index back. For 5 no button is checked,
        // so -1 comes back instead.
        ASSERT_TRUE(page.UpdateData(TRUE));
        EXPECT_EQ(page.choice, c.choice < 3 ? c.choice : -1) << c.why << ": none checked saves -1";
    }

    page.number = 12.5f;
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ(page.GetDlgItemText(IDC_TEST_NUMBER), L"12.5");
    // One third has no finite decimal form, so this shows where the text is cut off; 12.5 above is
    // shown without trailing zeros.
    page.number = 1.0f / 3.0f;
    ASSERT_TRUE(page.UpdateData(FALSE));
    EXPECT_EQ(page.GetDlgItemText(IDC_TEST_NUMBER), L"0.333333") << "six significant digits";

    const struct {
        const char* why;
        const wchar_t* text;
        bool taken;
        float number;
    } saves[] = {
        {"a plain number", L"7.25", true, 7.25f},
        {"spaces around it", L"  -3 \t", true, -3.0f},
        {"an exponent", L"1e2", true, 100.0f},
        {"letters", L"abc", false, 0},
        {"a number followed by letters", L"12mm", false, 0},
        {"empty", L"", false, 0},
        {"too large for a float", L"1e300", false, 0},
    };
    for (const auto& c : saves) {
        // No accepted text in the table gives -1, so finding it after a refusal means that the
        // member was not touched.
        page.number = -1;
        page.SetDlgItemText(IDC_TEST_NUMBER, c.text);
        ::SetFocus(page.GetDlgItem(IDC_TEST_AFTER_GROUP));
        MessageBoxAnswers boxes;
        if (!c.taken)
            boxes.Answer(IDOK);
        EXPECT_EQ(page.UpdateData(TRUE) != FALSE, c.taken) << c.why;
        if (c.taken) {
            // The accepted numbers 7.25, -3 and 100 are exact as floats, so they can be compared
            // for equality.
            EXPECT_EQ(page.number, c.number) << c.why;
            continue;
        }
        // 1e300 is a valid number for a double but far above the largest float, about 3.4e38, and
        // is refused just like letters.
        EXPECT_EQ(page.number, -1) << c.why << ": the member keeps its value";
        ASSERT_EQ(boxes.Shown().size(), 1u) << c.why;
        EXPECT_EQ(boxes.Shown()[0].text, L"Please enter a number.") << c.why;
        EXPECT_EQ(::GetFocus(), page.GetDlgItem(IDC_TEST_NUMBER)) << c.why;
    }

    // The loads and saves above have already changed the edit, so only the difference is compared.
    const int before = page.edit.changes;
    page.SetDlgItemText(IDC_TEST_NUMBER, L"5");
    EXPECT_EQ(page.edit.changes, before + 1) << "the edit's object takes its change notice";
    // The count covers the whole test, so none of the earlier changes of the number reached the
    // page either.
    EXPECT_EQ(page.pageChanges, 0) << "the page's handler does not see a reflected notice";
}
