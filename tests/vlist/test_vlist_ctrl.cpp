// The virtual list control on a dialog: cells through reflected notifications, sorting by column clicks,
// the hit test, the events forwarded to rows (consumed or not), the keys, scrolling, the private messages
// and the rows' lifetime.
#include <gtest/gtest.h>
#include <comdef.h>
#include <windowsx.h>
#include <algorithm>
#include <atomic>
#include <string>
#include <thread>
#include <vector>
#include "CDialog.h"
#include "MessageBoxAnswers.h"
#include "VListCtrl.h"
#include "VListTestIds.h"

namespace {

// What reached the rows, and the messages that reached the list view's own processing.
std::vector<std::wstring> g_journal;
// Holds raw message ids in order of arrival. Messages from creating and filling the control land
// here too, so a test clears it right before the message it wants to check.
std::vector<UINT> g_defaults;
// Counts live TestRow objects through their constructor and destructor. The fixture does not reset
// it, so a test that expects an exact value depends on earlier tests having released their rows.
int g_aliveRows = 0;
WNDPROC g_listViewProc = nullptr;

// Stands for the list view's own processing: records the message, and keeps the buttons from the list
// view, whose click tracking waits for the mouse.
LRESULT CALLBACK RecordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Recorded before the switch, so a button message that is swallowed below still counts as
    // having reached the list view.
    g_defaults.push_back(message);
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        return 0;
    default:
        return ::CallWindowProcW(g_listViewProc, window, message, wParam, lParam);
    }
}

// Tells whether the message arrived at least once since g_defaults was last cleared; it says
// nothing about how often or in what order.
bool ReachedDefault(UINT message)
{
    for (UINT each : g_defaults)
        if (each == message)
            return true;
    return false;
}

// A row that writes each call it gets to g_journal, so tests compare whole strings. It must be
// given at least one cell, since the first cell names the row in the journal.
class TestRow : public VListCtrlItem {
public:
    explicit TestRow(std::vector<std::wstring> cells, bool consume = false) : m_cells(std::move(cells)), m_consume(consume)
    {
        ++g_aliveRows;
    }
    ~TestRow() override { --g_aliveRows; }
    LONG References() const { return m_count; }

    void GetText(int column, wchar_t* buffer, int size) override
    {
        // A column outside the cells gives empty text, so a row may have fewer cells than the list
        // has columns.
        const std::wstring text = column >= 0 && column < static_cast<int>(m_cells.size()) ? m_cells[column] : L"";
        // lstrcpynW copies at most size - 1 characters and always terminates the buffer.
        lstrcpynW(buffer, text.c_str(), size);
    }
    // Column 0 answers 7 so that the test can tell an overridden image from the base class's
    // answer for the other columns.
    int GetImage(int column) override { return column == 0 ? 7 : VListCtrlItem::GetImage(column); }
    bool OnEvent(VListEvent event, POINT point, UINT keyFlags, int row, int column, VListCtrl*) override
    {
        // A left button press with Shift on the second cell of row1 reads "row1: event 1 1,1 at
        // x,y keys 4 refs 2": event number, row and column, point, key flags, then the reference
        // count.
        Record(L"event " + std::to_wstring(event) + L" " + std::to_wstring(row) + L"," + std::to_wstring(column) + L" at " +
               std::to_wstring(point.x) + L"," + std::to_wstring(point.y) + L" keys " + std::to_wstring(keyFlags));
        // The entry is journaled before the throw, so a failing event still leaves its trace.
        if (m_throw)
            _com_issue_error(E_FAIL);
        return m_consume;
    }
    void OnDelete() override { Record(L"delete"); }
    void OnScroll(VListCtrl*, UINT code) override { Record(L"scroll " + std::to_wstring(code)); }
    void OnWheel(VListCtrl*, UINT keyFlags, short delta) override
    {
        Record(L"wheel " + std::to_wstring(delta) + L" keys " + std::to_wstring(keyFlags));
    }
    bool m_throw = false;

private:
    // The row's first cell and its references during the call: the control's and the dispatch's.
    void Record(const std::wstring& what)
    {
        g_journal.push_back(m_cells[0] + L": " + what + L" refs " + std::to_wstring(m_count));
    }
    std::vector<std::wstring> m_cells;
    bool m_consume;
};

// Hosts the control under test. Messages pass through three layers: the VListCtrl subclass first,
// then RecordingProc, then the list view's class procedure.
class CListDialog : public CDialog {
public:
    CListDialog() : CDialog(IDD_VLIST_TEST) {}
    VListCtrl list;
    std::vector<UINT> notified;  // the notifications that reached the dialog

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        HWND control = GetDlgItem(IDC_VLIST);
        // Must come before SubclassDlgItem. The control then sits above the recorder, which sees
        // only what the control passes on; in the reverse order it would record consumed messages
        // as well.
        g_listViewProc = reinterpret_cast<WNDPROC>(
            ::SetWindowLongPtrW(control, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(RecordingProc)));
        list.SubclassDlgItem(IDC_VLIST, this);
        // The widths feed CellPoint: the middle of column 1 is 90 + 70 / 2 = 125 pixels from the
        // row's left edge.
        list.InsertColumn(0, L"Name", LVCFMT_LEFT, 90);
        list.InsertColumn(1, L"Size", LVCFMT_LEFT, 70);
        list.InsertColumn(2, L"Kind", LVCFMT_LEFT, 70);
        return TRUE;
    }
    bool OnNotify(const NMHDR& header, LRESULT&) override
    {
        notified.push_back(header.code);
        return false;
    }
};

// Each test gets a fresh dialog and control. Rows still in the control go when the dialog member
// is destroyed, which is after TearDown.
class VListControl : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_journal.clear();
        ASSERT_TRUE(dialog.Create(IDD_VLIST_TEST));
        // Cleared after Create, because creating the dialog and inserting the columns already
        // sends messages through the recorder.
        g_defaults.clear();
    }
    void TearDown() override
    {
        // HoldControl changes the thread's key table, which outlives a test; without this a held
        // Ctrl would leak into the next one.
        BYTE keys[256] = {};
        ::SetKeyboardState(keys);
    }
    VListCtrl& List() { return dialog.list; }
    HWND ListWindow() { return dialog.list.GetSafeHwnd(); }

    // Appends a row and hands its reference to the control. The returned pointer is borrowed and
    // valid only while the control keeps the row. The list view's item count is not updated, so
    // the caller must call SetItemCountEx afterwards.
    TestRow* Add(std::vector<std::wstring> cells, bool consume = false)
    {
        auto* row = new TestRow(std::move(cells), consume);
        List().InsertItem(row, List().GetRowCount());
        return row;
    }
    void AddRows(int count, bool consume = false)
    {
        for (int i = 0; i < count; ++i)
            Add({L"row" + std::to_wstring(i), std::to_wstring(i)}, consume);
        // Uses the total row count rather than count, since rows may already have been added
        // before this call.
        List().SetItemCountEx(List().GetRowCount());
    }
    // Asks the window itself for the text, so the answer takes the same path as painting: the list
    // view requests the cell from its owner and the control fills it from the row.
    std::wstring Cell(int item, int column)
    {
        wchar_t buffer[300] = {};
        LVITEMW info = {};
        info.iSubItem = column;
        info.pszText = buffer;
        info.cchTextMax = 300;
        ::SendMessageW(ListWindow(), LVM_GETITEMTEXTW, item, reinterpret_cast<LPARAM>(&info));
        return buffer;
    }
    std::vector<std::wstring> Column(int column)
    {
        std::vector<std::wstring> cells;
        // Runs over the list view's item count, not the control's row count, so rows added without
        // SetItemCountEx are left out.
        for (int i = 0; i < List().GetItemCount(); ++i)
            cells.push_back(Cell(i, column));
        return cells;
    }
    // The middle of a cell, from the row's bounds and the columns' widths.
    POINT CellPoint(int item, int column)
    {
        RECT bounds = {};
        // LVM_GETITEMRECT reads the wanted part of the item from the left field before it
        // overwrites the rectangle.
        bounds.left = LVIR_BOUNDS;
        EXPECT_TRUE(::SendMessageW(ListWindow(), LVM_GETITEMRECT, item, reinterpret_cast<LPARAM>(&bounds)));
        int left = bounds.left;
        // Adds up the widths of the columns before the wanted one. With every column 18 wide,
        // column 19 has its middle at 19 * 18 + 9 = 351 from the row's left edge.
        for (int each = 0; each < column; ++each)
            left += static_cast<int>(::SendMessageW(ListWindow(), LVM_GETCOLUMNWIDTH, each, 0));
        const int width = static_cast<int>(::SendMessageW(ListWindow(), LVM_GETCOLUMNWIDTH, column, 0));
        return POINT{left + width / 2, (bounds.top + bounds.bottom) / 2};
    }
    LRESULT Send(UINT message, WPARAM wParam = 0, LPARAM lParam = 0)
    {
        return ::SendMessageW(ListWindow(), message, wParam, lParam);
    }
    void Select(int item)
    {
        // Index -1 addresses every item, so the old selection is cleared first and a negative item
        // leaves nothing selected.
        List().SetItemState(-1, 0, LVIS_SELECTED);
        if (item >= 0)
            List().SetItemState(item, LVIS_SELECTED, LVIS_SELECTED);
    }
    // Sends the dialog the notification that a list view sends its parent on a header click. It
    // goes to the dialog, not the control, so the reflection back to the control is tested too.
    void ClickHeader(int column)
    {
        NMLISTVIEW click = {};
        click.hdr.hwndFrom = ListWindow();
        click.hdr.idFrom = IDC_VLIST;
        click.hdr.code = LVN_COLUMNCLICK;
        click.iItem = -1;
        click.iSubItem = column;
        ::SendMessageW(dialog, WM_NOTIFY, IDC_VLIST, reinterpret_cast<LPARAM>(&click));
    }
    static void HoldControl(bool down)
    {
        BYTE keys[256] = {};
        ::GetKeyboardState(keys);
        // The high bit of a key's byte marks it as down. SetKeyboardState changes this thread's
        // table, which GetKeyState reads, so no real key press is needed.
        keys[VK_CONTROL] = down ? 0x80 : 0;
        ::SetKeyboardState(keys);
    }

    CListDialog dialog;
};

TEST_F(VListControl, CellsImagesAndHeadersComeFromTheRowsWithoutReachingTheDialog)
{
    Add({L"alpha", L"10", L"part"});
    // Only two cells for three columns, so that asking for column 2 shows the empty text of a
    // missing cell.
    Add({L"beta", L"20"});
    List().SetItemCountEx(List().GetRowCount());

    EXPECT_EQ(Cell(0, 0), L"alpha");
    EXPECT_EQ(Cell(0, 2), L"part");
    EXPECT_EQ(Cell(1, 1), L"20");
    EXPECT_EQ(Cell(1, 2), L"");
    EXPECT_EQ(Cell(2, 0), L"") << "no row behind the index";
    for (int column : {0, 1}) {
        LVITEMW item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = 0;
        item.iSubItem = column;
        ASSERT_TRUE(Send(LVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item)));
        EXPECT_EQ(item.iImage, column == 0 ? 7 : -1) << "the default image is none";
    }
    wchar_t heading[32] = {};
    LVCOLUMNW column = {};
    column.mask = LVCF_TEXT;
    column.pszText = heading;
    column.cchTextMax = 32;
    ASSERT_TRUE(Send(LVM_GETCOLUMNW, 1, reinterpret_cast<LPARAM>(&column)));
    EXPECT_STREQ(heading, L"Size");
    for (UINT code : dialog.notified)
        EXPECT_NE(code, static_cast<UINT>(LVN_GETDISPINFOW)) << "the control answers its own cells";
}

TEST_F(VListControl, InsertItemClampsTheIndex)
{
    Add({L"b"});
    // Starting from b, the cases build on each other: -5 becomes 0 and gives a, b; 99 becomes 2
    // and gives a, b, z; 1 stays and gives a, m, b, z.
    const struct {
        int index;
        const wchar_t* name;
        int expected;
    } cases[] = {{-5, L"a", 0}, {99, L"z", 2}, {1, L"m", 1}};
    for (const auto& c : cases) {
        auto* row = new TestRow({c.name});
        EXPECT_EQ(List().InsertItem(row, c.index), c.expected) << c.index;
    }
    List().SetItemCountEx(List().GetRowCount());
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"a", L"m", L"b", L"z"}));
}

TEST_F(VListControl, GetItemAddsAReferenceAndRefusesIndexesOutsideTheRows)
{
    TestRow* row = Add({L"only"});
    VListCtrlItem* got = List().GetItem(0);
    EXPECT_EQ(got, row);
    // One reference belongs to the control and one to the caller of GetItem, who has to release
    // it.
    EXPECT_EQ(row->References(), 2);
    // One index below the range and one just past the single row.
    for (int index : {-1, 1}) {
        try {
            List().GetItem(index);
            ADD_FAILURE() << index;
        } catch (const _com_error& e) {
            EXPECT_EQ(e.Error(), E_INVALIDARG);
        }
    }
    List().DeleteAllItems();
    EXPECT_EQ(g_aliveRows, 1) << "the caller's reference keeps the row";
    EXPECT_EQ(List().GetItemCount(), 0);
    got->Release();
    EXPECT_EQ(g_aliveRows, 0);
}

TEST_F(VListControl, ColumnClicksSortAscendingThenDescendingAndAnotherColumnStartsAscending)
{
    Add({L"b", L"x", L"2"});
    Add({L"c", L"y", L"3"});
    Add({L"a", L"z", L"1"});
    List().SetItemCountEx(List().GetRowCount());
    List().Sort(0);
    EXPECT_EQ(List().GetSortColumn(), 0);
    EXPECT_EQ(Column(0), (std::vector<std::wstring>{L"b", L"c", L"a"})) << "Sort (0) without a sort column does nothing";

    // The sort column is one-based and its sign is the direction: clicking column 2 gives 3, a
    // second click gives -3. The last click sorts by x, y, z in column 1, hence b, c, a.
    const struct {
        int clicked;
        int sortColumn;
        std::vector<std::wstring> names;
    } clicks[] = {
        {2, 3, {L"a", L"b", L"c"}},
        {2, -3, {L"c", L"b", L"a"}},
        {0, 1, {L"a", L"b", L"c"}},
        {1, 2, {L"b", L"c", L"a"}},
    };
    for (const auto& click : clicks) {
        ClickHeader(click.clicked);
        EXPECT_EQ(List().GetSortColumn(), click.sortColumn) << click.clicked;
        EXPECT_EQ(Column(0), click.names) << click.clicked;
    }
    List().Sort(0);
    EXPECT_EQ(List().GetSortColumn(), 2) << "Sort (0) sorts again by the column set";
    for (UINT code : dialog.notified)
        EXPECT_NE(code, static_cast<UINT>(LVN_COLUMNCLICK));
}

TEST_F(VListControl, TheDefaultCompareLooksAtFiftyCharactersWithoutCaseAndNegatesForDescending)
{
    // Fifty equal characters push the only difference to the 51st, where the comparison no longer
    // looks. The last case differs at the 49th and still counts.
    const std::wstring common(50, L'q');
    const struct {
        std::wstring a, b;
        int column;
        int sign;
    } cases[] = {
        {common + L"a", common + L"b", 1, 0},
        {L"Apple", L"apple", 1, 0},
        {L"apple", L"Banana", 1, -1},
        {L"apple", L"Banana", -1, 1},
        {std::wstring(48, L'q') + L"a", std::wstring(48, L'q') + L"b", 1, -1},
    };
    for (const auto& c : cases) {
        // The text sits in the second cell with an empty first one, so a compare that reads the
        // wrong column finds no difference.
        RefPtr<TestRow> a(new TestRow({L"", c.a})), b(new TestRow({L"", c.b}));
        // Multiplying by 2 turns 1 into sort column 2 and -1 into -2: the second cell, ascending
        // or descending.
        const int result = a->Compare(b.Get(), c.column * 2);
        // Reduces the result to -1, 0 or 1, as only the sign of a comparison has a meaning.
        EXPECT_EQ((result > 0) - (result < 0), c.sign) << c.a.size() << " " << c.column;
    }
}

TEST_F(VListControl, ClicksAreForwardedByOptionAndConsumedOrPassedOn)
{
    AddRows(3);
    Add({L"eater"}, true);
    List().SetItemCountEx(List().GetRowCount());
    // Each message is paired with its option bit, which is also the event number expected in the
    // journal. Row 3 is the one that consumes.
    const struct {
        UINT message;
        DWORD option;
        int row;
        bool consumed;
    } cases[] = {
        {WM_LBUTTONDOWN, 1, 1, false}, {WM_LBUTTONUP, 2, 2, false},   {WM_RBUTTONDOWN, 4, 0, false},
        {WM_RBUTTONUP, 8, 1, false},   {WM_LBUTTONDBLCLK, 32, 2, false}, {WM_LBUTTONDOWN, 1, 3, true},
        {WM_RBUTTONUP, 8, 3, true},    {WM_LBUTTONDBLCLK, 32, 3, true},
    };
    for (const auto& c : cases) {
        const POINT point = CellPoint(c.row, 1);
        // A double click is expected to report no key flags, even though MK_SHIFT is sent with
        // every message below.
        const UINT keys = c.message == WM_LBUTTONDBLCLK ? 0 : MK_SHIFT;
        const std::wstring name = c.row == 3 ? L"eater" : L"row" + std::to_wstring(c.row);
        const std::wstring expected = name + L": event " + std::to_wstring(c.option) + L" " + std::to_wstring(c.row) +
                                      L",1 at " + std::to_wstring(point.x) + L"," + std::to_wstring(point.y) +
                                      L" keys " + std::to_wstring(keys) + L" refs 2";
        // Tries no options, then every click option but the one under test, then that one alone.
        // For option 1 these are 0, 62 and 1, so a click that answers to a wrong bit fails in the
        // second round.
        for (DWORD options : {DWORD(0), DWORD(63) & ~c.option, c.option}) {
            List().m_options = options;
            g_journal.clear();
            g_defaults.clear();
            Send(c.message, MK_SHIFT, MAKELPARAM(point.x, point.y));
            const bool enabled = options == c.option;
            EXPECT_EQ(g_journal, enabled ? std::vector<std::wstring>{expected} : std::vector<std::wstring>{})
                << c.message << " options " << options;
            // The message stays away from the list view only when its option is set and the row
            // consumes it; a disabled option lets it through even on the consuming row.
            EXPECT_EQ(ReachedDefault(c.message), !(enabled && c.consumed)) << c.message << " options " << options;
        }
    }
}

TEST_F(VListControl, TheHitTestWalksTwentyColumnsAndMissesOutsideTheRows)
{
    AddRows(3);
    // Three columns exist already, so this makes 21: indexes 0 to 19 are within the hit test's
    // reach and index 20 is the first beyond it.
    for (int column = 3; column < 21; ++column)
        List().InsertColumn(column, L"c");
    for (int column = 0; column < 21; ++column)
        List().SetColumnWidth(column, 18);
    int row = -1, column = -1;
    const POINT cases[] = {CellPoint(1, 19), CellPoint(2, 0)};
    const int rows[] = {1, 2}, columns[] = {19, 0};
    for (int i = 0; i < 2; ++i) {
        EXPECT_TRUE(List().HitTest(cases[i], row, column));
        EXPECT_EQ(row, rows[i]);
        EXPECT_EQ(column, columns[i]);
    }
    RECT last = {};
    List().GetItemRect(2, &last, LVIR_BOUNDS);
    // One point past the twentieth column, one below the last row and one left of the rows.
    const POINT misses[] = {CellPoint(1, 20), POINT{last.left + 5, last.bottom + 2}, POINT{-3, CellPoint(0, 0).y}};
    for (const POINT& point : misses) {
        EXPECT_FALSE(List().HitTest(point, row, column)) << point.x << "," << point.y;
        EXPECT_EQ(row, -1);
    }

    // Beyond the twentieth column a click reaches no row and goes on to the list view.
    List().m_options = VListLeftButtonUp;
    const POINT beyond = CellPoint(1, 20);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(beyond.x, beyond.y));
    EXPECT_TRUE(g_journal.empty());
    EXPECT_TRUE(ReachedDefault(WM_LBUTTONUP));
}

TEST_F(VListControl, TheHitTestReadsTheTopIndexAfterWheelAndKeyboardScrolling)
{
    AddRows(60);
    int row = -1, column = -1;
    // The wheel delta travels as a signed value in the high word; a negative one scrolls down.
    Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    const int afterWheel = List().GetTopIndex();
    ASSERT_GT(afterWheel, 0);
    ASSERT_TRUE(List().HitTest(CellPoint(afterWheel, 1), row, column));
    EXPECT_EQ(row, afterWheel);
    EXPECT_EQ(column, 1);

    List().EnsureVisible(50);
    const int afterKeys = List().GetTopIndex();
    ASSERT_GT(afterKeys, afterWheel);
    // One row below the top row, so a hit test that ignored the scroll position would answer 1
    // instead.
    ASSERT_TRUE(List().HitTest(CellPoint(afterKeys + 1, 0), row, column));
    EXPECT_EQ(row, afterKeys + 1);
}

TEST_F(VListControl, TheSmallIconViewUsesTheListViewsOwnHitTest)
{
    AddRows(3);
    ::SetWindowLongW(ListWindow(), GWL_STYLE, (::GetWindowLongW(ListWindow(), GWL_STYLE) & ~LVS_TYPEMASK) | LVS_SMALLICON);
    // The switch from report view leaves the items to be laid out anew; arranging them gives the
    // label rectangle below a settled position.
    Send(LVM_ARRANGE, LVA_DEFAULT);
    RECT label = {};
    ASSERT_TRUE(List().GetItemRect(1, &label, LVIR_LABEL));
    int row = -1, column = -1;
    EXPECT_TRUE(List().HitTest(POINT{(label.left + label.right) / 2, (label.top + label.bottom) / 2}, row, column))
        << label.left << "," << label.top << "," << label.right << "," << label.bottom;
    EXPECT_EQ(row, 1);
    // Icons have no columns, so a hit reports column 0.
    EXPECT_EQ(column, 0);
    EXPECT_FALSE(List().HitTest(POINT{-20, -20}, row, column));
}

TEST_F(VListControl, TheContextMenuGoesToTheRowFromTheMouseOrTheKeyboard)
{
    AddRows(3);
    Add({L"eater"}, true);
    List().SetItemCountEx(List().GetRowCount());
    List().m_options = VListContextMenu;
    // WM_CONTEXTMENU carries screen coordinates while CellPoint gives client ones. The point is
    // taken by value, so the caller's copy is unchanged.
    auto screen = [&](POINT point) {
        ::ClientToScreen(ListWindow(), &point);
        return point;
    };
    const POINT onRow1 = screen(CellPoint(1, 2)), onEater = screen(CellPoint(3, 1));
    // A point of -1,-1 marks a menu opened from the keyboard: the selected row gets it with column
    // 0. Otherwise the row under the mouse gets it, whatever is selected, and the event keeps the
    // screen point as sent.
    const struct {
        const char* name;
        int selected;
        POINT point;
        std::vector<std::wstring> journal;
        bool toDefault;
    } cases[] = {
        {"keyboard, row 2 selected", 2, {-1, -1}, {L"row2: event 16 2,0 at -1,-1 keys 0 refs 2"}, true},
        {"keyboard, consumed", 3, {-1, -1}, {L"eater: event 16 3,0 at -1,-1 keys 0 refs 2"}, false},
        {"keyboard, no selection", -1, {-1, -1}, {}, true},
        {"mouse on row 1", -1, onRow1,
         {L"row1: event 16 1,2 at " + std::to_wstring(onRow1.x) + L"," + std::to_wstring(onRow1.y) + L" keys 0 refs 2"}, true},
        {"mouse, consumed", -1, onEater,
         {L"eater: event 16 3,1 at " + std::to_wstring(onEater.x) + L"," + std::to_wstring(onEater.y) + L" keys 0 refs 2"},
         false},
        {"mouse below the rows", -1, screen(POINT{5, CellPoint(3, 0).y + 40}), {}, true},
    };
    for (const auto& c : cases) {
        Select(c.selected);
        g_journal.clear();
        g_defaults.clear();
        Send(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(ListWindow()), MAKELPARAM(c.point.x, c.point.y));
        EXPECT_EQ(g_journal, c.journal) << c.name;
        EXPECT_EQ(ReachedDefault(WM_CONTEXTMENU), c.toDefault) << c.name;
    }
}

TEST_F(VListControl, CtrlASelectsEveryRowAndNothingElse)
{
    // WM_CHAR delivers Ctrl+A as character 1. Bit 30 of the flags, 0x40000000, says the key was
    // already down, and such a repeat is passed on. On an empty list the stroke is still consumed
    // although nothing is selected.
    const struct {
        const char* name;
        int rows;
        bool control;
        LPARAM flags;
        UINT selected;
        bool toDefault;
    } cases[] = {
        {"Ctrl+A", 5, true, 1, 5, false},
        {"on an empty list", 0, true, 1, 0, false},
        {"auto-repeating", 5, true, 1 | 0x40000000, 0, true},
        {"without Ctrl", 5, false, 1, 0, true},
    };
    for (const auto& c : cases) {
        List().DeleteAllItems();
        AddRows(c.rows);
        Select(-1);
        HoldControl(c.control);
        g_defaults.clear();
        Send(WM_CHAR, 1, c.flags);
        EXPECT_EQ(List().GetSelectedCount(), c.selected) << c.name;
        EXPECT_EQ(ReachedDefault(WM_CHAR), c.toDefault) << c.name;
    }
}

TEST_F(VListControl, SpaceClicksTheFirstSelectedRowsIconWithOption64)
{
    AddRows(4);
    Select(2);
    // With rows 2 and 3 both selected, the single journal entry for row2 shows that only the first
    // one is clicked.
    List().SetItemState(3, LVIS_SELECTED, LVIS_SELECTED);
    RECT icon = {};
    ASSERT_TRUE(List().GetItemRect(2, &icon, LVIR_ICON));
    // The row sees an ordinary left button up, event 2, one pixel inside the icon's left edge,
    // although option 2 itself is not set.
    const std::wstring click = L"row2: event 2 2,0 at " + std::to_wstring(icon.left + 1) + L"," + std::to_wstring(icon.top) +
                               L" keys 0 refs 2";
    // 63 sets all the lower options but not 64, so the space must do nothing there.
    for (DWORD options : {DWORD(63), DWORD(VListSpaceClicks)}) {
        List().m_options = options;
        g_journal.clear();
        g_defaults.clear();
        Send(WM_CHAR, L' ', 1);
        EXPECT_EQ(g_journal, options == VListSpaceClicks ? std::vector<std::wstring>{click} : std::vector<std::wstring>{});
        EXPECT_TRUE(ReachedDefault(WM_CHAR));
    }
    std::vector<int> selected;
    EXPECT_TRUE(List().GetSelectedItems(selected));
    EXPECT_EQ(selected, (std::vector<int>{2, 3}));
    Select(-1);
    // With nothing selected the call returns false and also empties the vector, which still held 2
    // and 3.
    EXPECT_FALSE(List().GetSelectedItems(selected));
    EXPECT_TRUE(selected.empty());
}

TEST_F(VListControl, DeleteGoesToTheFirstSelectedRowOnTheFirstStrokeOnly)
{
    AddRows(3);
    const struct {
        const char* name;
        int selected;
        WORD repeat;
        std::vector<std::wstring> journal;
    } cases[] = {
        {"row 1 selected", 1, 1, {L"row1: delete refs 2"}},
        {"repeated", 1, 2, {}},
        {"no selection", -1, 1, {}},
    };
    for (const auto& c : cases) {
        Select(c.selected);
        g_journal.clear();
        g_defaults.clear();
        // The low word of the flags is the repeat count, so the case with 2 stands for a held key
        // and must not delete. The key goes on to the list view in each case.
        Send(WM_KEYDOWN, VK_DELETE, MAKELPARAM(c.repeat, 0x53));
        EXPECT_EQ(g_journal, c.journal) << c.name;
        EXPECT_TRUE(ReachedDefault(WM_KEYDOWN)) << c.name;
    }
}

TEST_F(VListControl, ScrollingAndTheWheelReachTheFirstRowAfterTheListView)
{
    Send(WM_VSCROLL, SB_LINEDOWN);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA)));
    EXPECT_TRUE(g_journal.empty()) << "an empty list has no row to tell";

    AddRows(60);
    Send(WM_VSCROLL, SB_LINEDOWN);
    EXPECT_EQ(List().GetTopIndex(), 1);
    Send(WM_MOUSEWHEEL, MAKEWPARAM(MK_CONTROL, static_cast<WORD>(-WHEEL_DELTA)));
    // Code 1 is SB_LINEDOWN, -120 one wheel notch down and 8 MK_CONTROL. The entries name row0
    // although the list has scrolled past it: the first row of the list is told, not the top
    // visible one.
    EXPECT_EQ(g_journal, (std::vector<std::wstring>{L"row0: scroll 1 refs 2", L"row0: wheel -120 keys 8 refs 2"}));
    EXPECT_TRUE(ReachedDefault(WM_VSCROLL));
    EXPECT_TRUE(ReachedDefault(WM_MOUSEWHEEL));
}

TEST_F(VListControl, ThePrivateMessagesRepaintAndAppendAFileIconOnlyForThisThread)
{
    AddRows(2);
    EXPECT_EQ(Send(VListCtrl::RepaintMessage), 0);

    HIMAGELIST images = ImageList_Create(16, 16, ILC_COLOR32 | ILC_MASK, 0, 4);
    List().SetImageList(images, LVSIL_SMALL);
    const wchar_t* path = L"C:\\no such folder\\drawing";
    // -1 means no answer yet; the wait below runs until another value arrives.
    std::atomic<LRESULT> fromOtherThread{-1};
    std::thread other([&] {
        fromOtherThread = ::SendMessageW(ListWindow(), VListCtrl::AppendFileIconMessage, 0, reinterpret_cast<LPARAM>(path));
    });
    // The other thread's message is delivered while this one waits for messages.
    while (::MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT) != WAIT_TIMEOUT || fromOtherThread == -1) {
        // SendMessage from the other thread blocks until this thread handles messages, so joining
        // without this loop would deadlock. It ends once the answer is in and 50 ms pass without
        // input.
        MSG message;
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
            ::DispatchMessageW(&message);
    }
    other.join();
    // From another thread the message answers 0 and the image list stays empty.
    EXPECT_EQ(fromOtherThread, 0);
    EXPECT_EQ(ImageList_GetImageCount(images), 0);

    // None of the paths has to exist. They cover a name without extension, a dot in the folder
    // only, and a plain extension. Each call answers the new image count.
    for (const wchar_t* each : {path, L"C:\\folder.with.dot\\file", L"C:\\docs\\note.txt"}) {
        const int before = ImageList_GetImageCount(images);
        EXPECT_EQ(Send(VListCtrl::AppendFileIconMessage, 0, reinterpret_cast<LPARAM>(each)), before + 1) << each;
    }
    EXPECT_EQ(ImageList_GetImageCount(images), 3);
    // Detached first, so the control does not hold a handle to a destroyed image list.
    List().SetImageList(nullptr, LVSIL_SMALL);
    ImageList_Destroy(images);
}

// A row whose order cannot be read the first time fails that sort; the C quicksort is left without the
// exception and every row stays in the list.
class UnorderedRow : public TestRow {
public:
    UnorderedRow() : TestRow({L"unordered"}) {}
    int Compare(VListCtrlItem* other, int column) override
    {
        if (!m_failed) {
            // Set before raising, since nothing after the raise runs. The flag is never cleared,
            // so only the first comparison of this object fails.
            m_failed = true;
            _com_issue_error(E_UNEXPECTED);
        }
        return TestRow::Compare(other, column);
    }

private:
    bool m_failed = false;
};

TEST_F(VListControl, AFailingCompareRaisesFromSortAndKeepsEveryRow)
{
    AddRows(5);
    List().InsertItem(new UnorderedRow, 2);
    try {
        List().Sort(1);
        ADD_FAILURE() << "the failure is raised";
    } catch (const _com_error& e) {
        EXPECT_EQ(e.Error(), E_UNEXPECTED);
    }
    std::vector<std::wstring> names = Column(0);
    // A sort that failed midway leaves the rows in no defined order, so the names are ordered here
    // and only their presence is compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::wstring>{L"row0", L"row1", L"row2", L"row3", L"row4", L"unordered"}));
    EXPECT_EQ(g_aliveRows, 6);
    // Descending by the first column puts "unordered" before "row4". The row has failed once
    // already, so this time its comparison works.
    List().Sort(-1);
    EXPECT_EQ(Column(0).front(), L"unordered") << "the next sort runs";
}

TEST_F(VListControl, AFailingRowIsReportedAtTheControlsBoundary)
{
    TestRow* row = Add({L"thrower"});
    List().SetItemCountEx(1);
    row->m_throw = true;
    List().m_options = VListLeftButtonUp;
    MessageBoxAnswers boxes;
    // Answers the message box in advance, so the test does not wait for a user.
    boxes.Answer(IDOK);
    const POINT point = CellPoint(0, 0);
    Send(WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    ASSERT_EQ(boxes.Shown().size(), 1u);
    // 0x80004005 is E_FAIL, the error the row raises. It ends in one message box and does not
    // leave the Send call.
    EXPECT_NE(boxes.Shown()[0].text.find(L"0x80004005"), std::wstring::npos);
    EXPECT_EQ(row->References(), 1) << "the dispatch's reference is given back";
}

TEST(VListControlLifetime, TheControlReleasesItsRowsAndItsWindow)
{
    // Reset here because the counts below are exact and this test does not use the fixture.
    g_aliveRows = 0;
    {
        CListDialog dialog;
        ASSERT_TRUE(dialog.Create(IDD_VLIST_TEST));
        CWnd other;
        EXPECT_FALSE(other.SubclassDlgItem(IDC_VLIST, &dialog)) << "the control has its object";
        for (int i = 0; i < 3; ++i)
            dialog.list.InsertItem(new TestRow({L"r"}), 0);
        EXPECT_EQ(g_aliveRows, 3);
        // Destroying the window detaches the object but frees no rows; they are released only when
        // the VListCtrl object goes at the end of the block.
        dialog.DestroyWindow();
        EXPECT_EQ(dialog.list.GetSafeHwnd(), nullptr) << "a destroyed control leaves its object";
        EXPECT_EQ(g_aliveRows, 3);
    }
    EXPECT_EQ(g_aliveRows, 0);
}

}  // namespace
