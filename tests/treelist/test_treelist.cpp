// The tree-list control through COM: columns, roots, both child lists, ticks, and what it lets go of.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <ole2.h>
#include <string>
#include "FakeFileRefs.h"
#include "XRefTreeList.h"

namespace {

// Creates the real control through COM inside a hidden parent window and compares what it shows
// with the fake tree behind it. SetUp starts OLE and makes the control; a test then calls Create,
// which opens the control's window, fetches the probe and loads the roots, unless the test checks
// creation itself. Results are read in three ways: the probe for nodes and ticks, the list view
// for visible cells, and FakeLog for what the control asked of its caller. TearDown releases
// everything and then expects no fake item or position to be alive.
struct BstrText {
    BSTR text = nullptr;
    ~BstrText() { SysFreeString(text); }
};

// Two roots, of which the first has two children in its first list and one in its second. The
// tests therefore expect 2 nodes after loading and 5 once that root is expanded. Only the asm, drw
// and prt child rows have an enabled tick.
std::vector<FakeRow> SampleTree()
{
    FakeRow drawing{L"Top.dvxdrw", 1, 1, L"", {}, {}};
    FakeRow part{L"Part.dvxprt", 0, 1, L"", {}, {}};
    FakeRow odd{L"Notes.txt", 0, 0, L"Unsupported File Format", {}, {}};
    FakeRow top{L"Top.dvxasm", 1, 1, L"", {part, odd}, {drawing}};
    FakeRow single{L"Bolt.dvxprt", 0, 0, L"", {}, {}};
    return {top, single};
}

// The rows and the log are declared before m_cmd, which holds references to both, so they are
// built before it and destroyed after it.
class TreeList : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(OleInitialize(nullptr));
        INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_LISTVIEW_CLASSES};
        InitCommonControlsEx(&classes);
        m_parent = CreateWindowExW(0, L"STATIC", L"", WS_OVERLAPPEDWINDOW, 0, 0, 600, 400, nullptr, nullptr,
                                   nullptr, nullptr);
        ASSERT_NE(m_parent, nullptr);
        // The object is taken as IUnknown first, because OleRun works on that and has to put the
        // object into the running state before its own interface is asked for.
        IUnknown* unknown = nullptr;
        ASSERT_HRESULT_SUCCEEDED(CoCreateInstance(CLSID_XRefTreeListCtrl, nullptr, CLSCTX_ALL, IID_IUnknown,
                                                  reinterpret_cast<void**>(&unknown)));
        ASSERT_HRESULT_SUCCEEDED(OleRun(unknown));
        // The result is kept and checked only after the release, since a failing ASSERT leaves the
        // method at once and would skip it.
        HRESULT hr = unknown->QueryInterface(IID_IXRefTreeListCtrl, reinterpret_cast<void**>(&m_control));
        unknown->Release();
        ASSERT_HRESULT_SUCCEEDED(hr);
    }
    // GoogleTest runs this even when SetUp has failed, hence the null checks. The parent goes
    // before the last control reference, so the control's window is destroyed while the control
    // still exists, and the count is read after both.
    void TearDown() override
    {
        if (m_probe)
            m_probe->Release();
        if (m_parent)
            DestroyWindow(m_parent);
        if (m_control)
            m_control->Release();
        EXPECT_EQ(g_fakeObjects, 0) << "every item and position is released";
        OleUninitialize();
    }
    // The return type must be void, because the ASSERT macros return from the method they stand
    // in.
    void Create()
    {
        BSTR name = SysAllocString(L"PrintUIDlg");
        // Window handles have 32 significant bits even in a 64-bit process, so one fits into a
        // LONG. The way back goes through LONG_PTR, which extends the sign.
        ASSERT_HRESULT_SUCCEEDED(m_control->CreateInWindow(static_cast<LONG>(reinterpret_cast<LONG_PTR>(m_parent)),
                                                           10, 20, 400, 300, &m_cmd, name));
        SysFreeString(name);
        LONG handle = 0;
        ASSERT_HRESULT_SUCCEEDED(m_control->GetWindowHandle(&handle));
        m_window = reinterpret_cast<HWND>(static_cast<LONG_PTR>(handle));
        ASSERT_TRUE(IsWindow(m_window));
        ASSERT_TRUE(SendMessageW(m_window, XREFTREELIST_GETPROBE, 0, reinterpret_cast<LPARAM>(&m_probe)));
        // Creating the window doesn't load the rows. The first test counts one Acknowledge after
        // this call and a second one after its own Reload.
        ASSERT_HRESULT_SUCCEEDED(m_control->Reload());
    }
    // Looked up anew on each call among the direct children of the control's window, so no stale
    // handle is kept.
    HWND List() const { return FindWindowExW(m_window, nullptr, WC_LISTVIEWW, nullptr); }
    // Row and column are positions in the list view counted from 0, not the caller's column
    // numbers. Texts longer than 127 characters are cut.
    std::wstring Cell(int row, int column) const
    {
        wchar_t text[128] = {};
        ListView_GetItemText(List(), row, column, text, 128);
        return text;
    }
    // The name, tick and enabled state of the row at the path; the name is empty when there is none.
    std::tuple<std::wstring, LONG, LONG> Node(const wchar_t* path)
    {
        BSTR bpath = SysAllocString(path);
        // Frees the name on both ways out of the method.
        BstrText name;
        LONG ticked = -1, enabled = -1;
        HRESULT hr = m_probe->GetNode(bpath, &name.text, &ticked, &enabled);
        SysFreeString(bpath);
        // The value -1 is neither ticked nor unticked, so a missing row can't pass for an expected
        // state.
        if (FAILED(hr))
            return {L"", -1, -1};
        return {name.text, ticked, enabled};
    }
    // Takes the probe's method as a pointer, so that Expand and ClickTick share the allocation and
    // release of the path.
    HRESULT Call(HRESULT (IXRefTreeListProbe::*method)(BSTR), const wchar_t* path)
    {
        BSTR bpath = SysAllocString(path);
        HRESULT hr = (m_probe->*method)(bpath);
        SysFreeString(bpath);
        return hr;
    }

    std::vector<FakeRow> m_rows = SampleTree();
    FakeLog m_log;
    FakeCmd m_cmd{m_rows, m_log};
    HWND m_parent = nullptr;
    HWND m_window = nullptr;
    IXRefTreeListCtrl* m_control = nullptr;
    IXRefTreeListProbe* m_probe = nullptr;
};

TEST_F(TreeList, LoadsRootsWithTheirColumnsAndAcknowledges)
{
    Create();
    LONG count = 0;
    ASSERT_HRESULT_SUCCEEDED(m_probe->CountNodes(&count));
    EXPECT_EQ(count, 2) << "children wait for their parent's expansion";
    EXPECT_EQ(m_log.acknowledged, 1);
    EXPECT_EQ(m_log.statusTextNotNull, 0) << "the status text is null on every call";
    EXPECT_EQ(GetParent(m_window), m_parent);
    RECT rect{};
    GetWindowRect(m_window, &rect);
    // Turns both corners from screen coordinates into those of the parent's client area, in which
    // 10 and 20 were given.
    MapWindowPoints(nullptr, m_parent, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.left, 10);
    EXPECT_EQ(rect.top, 20);
    EXPECT_EQ(rect.right - rect.left, 400);

    HWND header = ListView_GetHeader(List());
    ASSERT_EQ(Header_GetItemCount(header), 7);
    wchar_t text[32] = {};
    HDITEMW item{};
    item.mask = HDI_TEXT;
    item.pszText = text;
    item.cchTextMax = 32;
    // Index 3 is the place of column 27 in the list that the fake returns.
    Header_GetItem(header, 3, &item);
    EXPECT_STREQ(text, L"Print") << "the tick column is headed by the caller's text 6, taken despite E_NOTIMPL";
    EXPECT_EQ(Cell(0, 0), L"Top.dvxasm");
    EXPECT_EQ(Cell(0, 1), L"C:\\Vault\\Parts");
    EXPECT_EQ(Cell(0, 2), L"Default");
    EXPECT_EQ(Cell(0, 4), L"3") << "column 29: version number of column 8";
    EXPECT_EQ(Cell(0, 6), L"7") << "column 4: the other version number";
    EXPECT_EQ(Cell(1, 0), L"Bolt.dvxprt");

    ASSERT_HRESULT_SUCCEEDED(m_control->Reload());
    ASSERT_HRESULT_SUCCEEDED(m_probe->CountNodes(&count));
    EXPECT_EQ(count, 2) << "a reload replaces the rows";
    // The probe's nodes and the list view's items are counted separately, so rows left behind in
    // either one would show.
    EXPECT_EQ(ListView_GetItemCount(List()), 2);
    EXPECT_EQ(m_log.acknowledged, 2);
}

TEST_F(TreeList, ExpandingAsksForBothListsOfChildren)
{
    Create();
    ASSERT_HRESULT_SUCCEEDED(Call(&IXRefTreeListProbe::Expand, L"Top.dvxasm"));
    LONG count = 0;
    m_probe->CountNodes(&count);
    // The two roots plus two children from the first list and one from the second.
    EXPECT_EQ(count, 5);
    EXPECT_EQ(ListView_GetItemCount(List()), 5);
    EXPECT_EQ(Cell(1, 0), L"Part.dvxprt");
    EXPECT_EQ(Cell(2, 0), L"Notes.txt");
    EXPECT_EQ(Cell(2, 5), L"Unsupported File Format") << "status kind 36 shows its text";
    EXPECT_EQ(Cell(3, 0), L"Top.dvxdrw") << "the second list follows the first";
    EXPECT_EQ(Cell(4, 0), L"Bolt.dvxprt");
    EXPECT_EQ(std::get<0>(Node(L"Top.dvxasm\\Top.dvxdrw")), L"Top.dvxdrw");
    EXPECT_EQ(std::get<0>(Node(L"Part.dvxprt")), L"") << "a path starts at a root";

    // A second expansion asks for nothing again; a row without children is a leaf.
    ASSERT_HRESULT_SUCCEEDED(Call(&IXRefTreeListProbe::Expand, L"Top.dvxasm"));
    ASSERT_HRESULT_SUCCEEDED(Call(&IXRefTreeListProbe::Expand, L"Bolt.dvxprt"));
    m_probe->CountNodes(&count);
    EXPECT_EQ(count, 5);
    EXPECT_EQ(Call(&IXRefTreeListProbe::Expand, L"Missing"), TYPE_E_ELEMENTNOTFOUND);
}

TEST_F(TreeList, TicksFollowTheCallerAndDisabledOnesAreNotSet)
{
    Create();
    // Children can be reached by path only after their parent has been expanded.
    Call(&IXRefTreeListProbe::Expand, L"Top.dvxasm");
    struct Case {
        const wchar_t* path;
        LONG ticked, enabled;
        int setChecks;    // SetCheckState calls after a click
        LONG tickedAfter;
        const char* why;
    } cases[] = {
        {L"Top.dvxasm", 1, 1, 1, 0, "a ticked row is unticked"},
        {L"Top.dvxasm\\Part.dvxprt", 0, 1, 2, 1, "an unticked row is ticked"},
        {L"Top.dvxasm\\Notes.txt", 0, 0, 2, 0, "a row with a status has a disabled tick"},
        {L"Bolt.dvxprt", 0, 0, 2, 0, "a disabled tick is never set"},
    };
    // The expected counts run on through the cases, so their order matters: the first two clicks
    // raise setChecks to 1 and 2, and the two disabled rows leave it at 2.
    for (const Case& c : cases) {
        auto [name, ticked, enabled] = Node(c.path);
        EXPECT_EQ(ticked, c.ticked) << c.why;
        EXPECT_EQ(enabled, c.enabled) << c.why;
        Call(&IXRefTreeListProbe::ClickTick, c.path);
        EXPECT_EQ(m_log.setChecks, c.setChecks) << c.why;
        EXPECT_EQ(std::get<1>(Node(c.path)), c.tickedAfter) << c.why;
    }
    // The last call that reached the fake was the one that ticked the part; a later click on a
    // disabled row would have changed the flag.
    EXPECT_EQ(m_log.lastFlag, 1);
}

TEST_F(TreeList, WithoutTheTickOptionThereIsNoTickColumn)
{
    // Must be set before Create, since GetColumns reports this value to the control.
    m_log.options = 0;
    Create();
    EXPECT_EQ(Header_GetItemCount(ListView_GetHeader(List())), 6);
    EXPECT_EQ(m_log.textsAsked, 0);
}

TEST_F(TreeList, TheDestroyedWindowLetsGoOfEverythingAndCallsNothing)
{
    Create();
    Call(&IXRefTreeListProbe::Expand, L"Top.dvxasm");
    // Without this, the check for zero after the window's end would pass even if no item had ever
    // been held.
    EXPECT_GT(g_fakeObjects, 0);
    DestroyWindow(m_parent);
    // TearDown must not destroy the same window a second time.
    m_parent = nullptr;
    // Set only after the destruction, so calls made while the window is going down are not
    // counted.
    m_log.windowGone = true;
    EXPECT_EQ(g_fakeObjects, 0) << "the items go with the window";
    EXPECT_EQ(m_control->Reload(), E_UNEXPECTED);
    LONG count = 0;
    EXPECT_EQ(m_probe->CountNodes(&count), E_UNEXPECTED);
    LONG handle = 0;
    EXPECT_EQ(m_control->GetWindowHandle(&handle), E_UNEXPECTED);
    EXPECT_EQ(m_log.callsAfterGone, 0);
}

TEST_F(TreeList, CreationArgumentsAreChecked)
{
    BSTR name = SysAllocString(L"PrintUIDlg");
    const LONG parent = static_cast<LONG>(reinterpret_cast<LONG_PTR>(m_parent));
    EXPECT_EQ(m_control->CreateInWindow(parent, 0, 0, 10, 10, nullptr, name), E_POINTER);
    EXPECT_EQ(m_control->CreateInWindow(0, 0, 0, 10, 10, &m_cmd, name), E_INVALIDARG);
    EXPECT_EQ(m_control->Reload(), E_UNEXPECTED) << "no window yet";
    // The two refused attempts above leave the control usable, so this one must still succeed.
    // TearDown destroys the window together with its parent.
    ASSERT_HRESULT_SUCCEEDED(m_control->CreateInWindow(parent, 0, 0, 10, 10, &m_cmd, name));
    EXPECT_EQ(m_control->CreateInWindow(parent, 0, 0, 10, 10, &m_cmd, name), E_UNEXPECTED) << "one window";
    SysFreeString(name);
}

} // namespace
