// StrWnd on a real dialog from a template: localisation, anchors, groups, single controls, tooltips,
// its message box, and the end of a binding.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <string>
#include "Lexicon.h"
#include "MessageBoxAnswers.h"
#include "StrWnd.h"
#include "TempFolder.h"
#include "strwnd_ids.h"

namespace {

// Like the add-ins' dialogs: a polymorphic window class first, StrWnd second.
class WindowBase {
public:
    virtual ~WindowBase() = default;
    virtual int Kind() const { return 1; }
};

class TestDialog : public WindowBase, public StrWnd {
public:
    TestDialog()
    {
        m_window = CreateDialogParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_TEST), nullptr, Procedure, 0);
    }
    ~TestDialog() override { DestroyWindow(m_window); }

    HWND Window() const { return m_window; }
    HWND Item(int id) const { return GetDlgItem(m_window, id); }
    std::wstring Text(HWND window) const
    {
        wchar_t text[256] = L"";
        GetWindowTextW(window, text, 256);
        return text;
    }
    std::wstring Text(int id) const { return Text(Item(id)); }
    RECT Rect(HWND control) const
    {
        RECT rect{};
        GetWindowRect(control, &rect);
        MapWindowPoints(HWND_DESKTOP, GetParent(control), reinterpret_cast<POINT*>(&rect), 2);
        return rect;
    }
    RECT Rect(int id) const { return Rect(Item(id)); }
    SIZE Client() const
    {
        RECT client{};
        GetClientRect(m_window, &client);
        return SIZE{client.right, client.bottom};
    }
    void Grow(int dx, int dy)
    {
        RECT window{};
        GetWindowRect(m_window, &window);
        SetWindowPos(m_window, nullptr, 0, 0, window.right - window.left + dx, window.bottom - window.top + dy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        mvUpdateFixedCtrls();
    }
    bool Visible(int id) const { return (GetWindowLongW(Item(id), GWL_STYLE) & WS_VISIBLE) != 0; }

private:
    static INT_PTR CALLBACK Procedure(HWND, UINT message, WPARAM, LPARAM) { return message == WM_INITDIALOG; }
    HWND m_window;
};

::testing::AssertionResult SameRect(const RECT& actual, const RECT& expected)
{
    if (EqualRect(&actual, &expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << actual.left << "," << actual.top << "," << actual.right << ","
                                         << actual.bottom << ") instead of (" << expected.left << ","
                                         << expected.top << "," << expected.right << "," << expected.bottom << ")";
}

RECT Offset(RECT rect, int dx, int dy)
{
    OffsetRect(&rect, dx, dy);
    return rect;
}

class StrWndDialog : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_folder.Write(L"DE\\Test.lex",
                       "[TestDlg]\n0=Einstellungen\n1001=Name (de):\n1=Gut\n1004=&Rekursiv\n1002=Vorgabe\n"
                       "65535=never a static without id\n");
        gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"DE", m_folder.Path().c_str(), nullptr);
        gvPushDefaultFile(L"Test");
        ASSERT_NE(m_dialog.Window(), nullptr);
    }
    void TearDown() override
    {
        gvPopDefaultFile();
        gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"GB", nullptr, nullptr);
    }

    TempFolder m_folder;
    TestDialog m_dialog;
};

TEST_F(StrWndDialog, BindingLocalisesTheControls)
{
    struct Case {
        const char* why;
        const wchar_t* section;
        bool option;
        const wchar_t* caption;
        const wchar_t* label;
        const wchar_t* ok;
        const wchar_t* cancel;
        const wchar_t* edit;
    } cases[] = {
        {"the option localises the title too", L"TestDlg", true, L"Einstellungen", L"Name (de):", L"Gut",
         L"Cancel", L""},
        {"without the option the title stays", L"TestDlg", false, L"Settings", L"Name (de):", L"Gut", L"Cancel",
         L""},
        {"no section localises nothing", nullptr, true, L"Settings", L"Name:", L"OK", L"Cancel", L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        TestDialog dialog;
        ASSERT_TRUE(dialog.mbInitStrWnd(dialog.Window(), c.section, c.option, L"", L"", L""));
        EXPECT_TRUE(dialog.mbIsStrWndInitialized());
        EXPECT_EQ(dialog.Text(dialog.Window()), c.caption);
        EXPECT_EQ(dialog.Text(IDC_NAME_LABEL), c.label);
        EXPECT_EQ(dialog.Text(IDOK), c.ok);
        EXPECT_EQ(dialog.Text(IDCANCEL), c.cancel) << "a control without a text of its own keeps its text";
        EXPECT_EQ(dialog.Text(IDC_NAME), c.edit) << "an empty control stays empty";
        HWND unnamed = FindWindowExW(dialog.Window(), nullptr, L"Static", L"Static text");
        EXPECT_NE(unnamed, nullptr) << "a control without an id keeps its text";
    }
    StrWnd unbound;
    EXPECT_FALSE(unbound.mbInitStrWnd(nullptr, L"TestDlg", true, L"", L"", L""));
    EXPECT_FALSE(unbound.mbIsStrWndInitialized());
}

TEST_F(StrWndDialog, AnchorsFollowTheSize)
{
    TestDialog& d = m_dialog;
    ASSERT_TRUE(d.mbInitStrWnd(d.Window(), L"TestDlg", true, L"", L"", L""));
    HWND inner = CreateWindowExW(0, L"STATIC", L"inner", WS_CHILD, 10, 10, 20, 10, d.Item(IDC_LIST), nullptr,
                                 nullptr, nullptr);
    d.mvAddControl(1, IDC_OPTIONS);
    d.mvAddControl(1, IDC_RECURSE);
    d.mvFixCtrl(IDC_LIST, 15);
    d.mvFixCtrl(IDOK, 4 | 8);
    d.mvFixCtrl(IDCANCEL, 4);
    d.mvFixCtrl(IDC_NAME_LABEL, 1 | 2);
    d.mvFixCtrl(IDC_NAME, 32 | 2);
    d.mvFixCtrl(1, 16 | 8);
    d.mvFixCtrl(inner, 4);
    const SIZE before = d.Client();
    const RECT list = d.Rect(IDC_LIST), ok = d.Rect(IDOK), cancel = d.Rect(IDCANCEL),
               label = d.Rect(IDC_NAME_LABEL), name = d.Rect(IDC_NAME), options = d.Rect(IDC_OPTIONS),
               recurse = d.Rect(IDC_RECURSE), innerRect = d.Rect(inner);

    d.Grow(120, 60);
    const SIZE after = d.Client();
    const int dx = after.cx - before.cx, dy = after.cy - before.cy;
    ASSERT_GT(dx, 0);
    ASSERT_GT(dy, 0);
    struct Case {
        const char* why;
        RECT actual;
        RECT expected;
    } cases[] = {
        {"all four edges: it stretches", d.Rect(IDC_LIST), {list.left, list.top, list.right + dx, list.bottom + dy}},
        {"right and bottom: it moves", d.Rect(IDOK), Offset(ok, dx, dy)},
        {"right alone: it moves across only", d.Rect(IDCANCEL), Offset(cancel, dx, 0)},
        {"left and top: it stays", d.Rect(IDC_NAME_LABEL), label},
        {"proportional: its edges keep their fraction of the width", d.Rect(IDC_NAME),
         {MulDiv(name.left, after.cx, before.cx), name.top, MulDiv(name.right, after.cx, before.cx), name.bottom}},
        {"a group's members are fixed each", d.Rect(IDC_OPTIONS), Offset(options, 0, dy)},
        {"a group's members are fixed each (second member)", d.Rect(IDC_RECURSE), Offset(recurse, 0, dy)},
        {"a window inside a control follows that control's new width", d.Rect(inner), Offset(innerRect, dx, 0)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_TRUE(SameRect(c.actual, c.expected));
    }

    d.Grow(-120, -60);
    EXPECT_TRUE(SameRect(d.Rect(IDC_LIST), list)) << "shrinking back restores the layout";
    EXPECT_TRUE(SameRect(d.Rect(IDOK), ok));
    EXPECT_TRUE(SameRect(d.Rect(IDC_OPTIONS), options));

    d.mvMoveGroup(1, 3, -10);
    EXPECT_TRUE(SameRect(d.Rect(IDC_OPTIONS), Offset(options, 3, -10)));
    EXPECT_TRUE(SameRect(d.Rect(IDC_RECURSE), Offset(recurse, 3, -10)));
    d.Grow(0, 40);
    const int dy2 = d.Client().cy - before.cy;
    EXPECT_TRUE(SameRect(d.Rect(IDC_OPTIONS), Offset(options, 3, -10 + dy2))) << "moved members keep their anchors";
}

TEST_F(StrWndDialog, GroupsAndSingleControls)
{
    TestDialog& d = m_dialog;
    ASSERT_TRUE(d.mbInitStrWnd(d.Window(), L"TestDlg", true, L"", L"", L""));
    d.mvAddControl(2, IDC_OPTIONS);
    d.mvAddControl(2, d.Item(IDC_RECURSE));
    d.mvAddControl(2, IDC_RECURSE);
    d.mvAddControl(3, IDC_RECURSE);
    d.mvAddControl(2, 4242);
    ShowWindow(d.Item(IDC_OPTIONS), SW_SHOW);
    ShowWindow(d.Item(IDC_RECURSE), SW_SHOW);

    d.mvShowGroup(2, SW_HIDE);
    EXPECT_FALSE(d.Visible(IDC_OPTIONS));
    EXPECT_FALSE(d.Visible(IDC_RECURSE));
    EXPECT_TRUE(d.Visible(IDOK)) << "other controls stay";
    d.mvShowGroup(3, SW_SHOW);
    EXPECT_TRUE(d.Visible(IDC_RECURSE)) << "a control belongs to each of its groups";
    EXPECT_FALSE(d.Visible(IDC_OPTIONS));
    d.mvShowGroup(2, SW_SHOW);
    EXPECT_TRUE(d.Visible(IDC_OPTIONS));

    d.mvEnableGroup(2, false);
    EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_OPTIONS)));
    EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_RECURSE)));
    d.mvEnableGroup(2, true);
    EXPECT_TRUE(IsWindowEnabled(d.Item(IDC_RECURSE)));
    const RECT recurse = d.Rect(IDC_RECURSE);
    d.mvMoveGroup(2, 0, 5);
    EXPECT_TRUE(SameRect(d.Rect(IDC_RECURSE), Offset(recurse, 0, 5))) << "a member added twice moves once";
    d.mvShowGroup(99, SW_HIDE);

    EXPECT_TRUE(d.mbShowCtrl(IDC_NOTE, false));
    EXPECT_FALSE(d.Visible(IDC_NOTE));
    EXPECT_TRUE(d.mbShowCtrl(IDC_NOTE, true));
    EXPECT_TRUE(d.Visible(IDC_NOTE));
    EXPECT_TRUE(d.mbEnableCtrl(IDC_NOTE, false));
    EXPECT_FALSE(IsWindowEnabled(d.Item(IDC_NOTE)));
    EXPECT_FALSE(d.mbShowCtrl(4242, true));
    EXPECT_FALSE(d.mbEnableCtrl(4242, true));

    RECT place{20, 30, 120, 45};
    d.mvSetCtrlPos(IDC_NOTE, place);
    EXPECT_TRUE(SameRect(d.moGetCtrlPos(IDC_NOTE), place));
    EXPECT_TRUE(SameRect(d.moGetCtrlPos(4242), RECT{}));
}

TEST_F(StrWndDialog, AutoSizeFitsTheText)
{
    TestDialog& d = m_dialog;
    ASSERT_TRUE(d.mbInitStrWnd(d.Window(), L"TestDlg", true, L"", L"", L""));
    SetWindowTextW(d.Item(IDC_NOTE), L"This note holds a longer text that takes several lines when wrapped");
    d.mvAutoSizeCtrl(IDC_NOTE, 0, 0, 0, false, 2);
    const RECT line = d.Rect(IDC_NOTE);
    d.mvAutoSizeCtrl(IDC_NOTE, 0, 0, 80, true, 2);
    const RECT wrapped = d.Rect(IDC_NOTE);
    EXPECT_GT(line.right - line.left, 80) << "one line is wider than the limit";
    EXPECT_LE(wrapped.right - wrapped.left, 80);
    EXPECT_GT(wrapped.bottom - wrapped.top, line.bottom - line.top) << "wrapped onto more lines";
    EXPECT_EQ(wrapped.left, line.left) << "left and top stay";
    EXPECT_EQ(wrapped.top, line.top);

    d.mvAutoSizeCtrl(IDC_NOTE, 200, 40, 0, false, 4 | 8);
    const RECT grown = d.Rect(IDC_NOTE);
    EXPECT_EQ(grown.right - grown.left, std::max<LONG>(200, line.right - line.left)) << "at least the minimum";
    EXPECT_EQ(grown.bottom - grown.top, 40);
    EXPECT_EQ(grown.right, wrapped.right) << "right and bottom stay";
    EXPECT_EQ(grown.bottom, wrapped.bottom);
}

struct ToolTipSearch {
    HWND owner;
    HWND found;
};

BOOL CALLBACK FindToolTip(HWND window, LPARAM data)
{
    auto* search = reinterpret_cast<ToolTipSearch*>(data);
    wchar_t name[64] = L"";
    GetClassNameW(window, name, 64);
    if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 && GetWindow(window, GW_OWNER) == search->owner) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The tooltip window that Lexicon made for the owner.
HWND ToolTipOf(HWND owner)
{
    ToolTipSearch search{owner, nullptr};
    EnumThreadWindows(GetCurrentThreadId(), FindToolTip, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

TEST_F(StrWndDialog, ToolTipsAndTheEndOfTheBinding)
{
    TestDialog& d = m_dialog;
    std::wstring text;
    EXPECT_FALSE(d.mbAddToolTip(IDOK, L"before binding"));
    ASSERT_TRUE(d.mbInitStrWnd(d.Window(), L"TestDlg", true, L"", L"", L""));
    EXPECT_FALSE(d.mbGetHelpString(IDOK, text));
    EXPECT_TRUE(d.mbAddToolTip(IDOK, TSS_internal(124, L"TS", L"RefDlg", L"Latest version")));
    EXPECT_TRUE(d.mbAddToolTip(IDCANCEL, L"Close"));
    EXPECT_TRUE(d.mbAddToolTip(IDCANCEL, L"Close without saving"));
    EXPECT_FALSE(d.mbAddToolTip(IDC_NOTE, L"")) << "an empty text is not permitted";
    EXPECT_FALSE(d.mbAddToolTip(4242, L"no control"));
    HWND toolTip = ToolTipOf(d.Window());
    ASSERT_NE(toolTip, nullptr);
    EXPECT_EQ(SendMessageW(toolTip, TTM_GETTOOLCOUNT, 0, 0), 2) << "a second tooltip replaces the first";
    EXPECT_TRUE(d.mbGetHelpString(IDOK, text));
    EXPECT_EQ(text, L"Latest version");
    EXPECT_TRUE(d.mbGetHelpString(IDCANCEL, text));
    EXPECT_EQ(text, L"Close without saving");

    d.mvFixCtrl(IDOK, 12);
    d.mvAddControl(4, IDOK);
    d.mvDeInitialize();
    EXPECT_FALSE(d.mbIsStrWndInitialized());
    EXPECT_FALSE(IsWindow(toolTip));
    EXPECT_FALSE(d.mbGetHelpString(IDOK, text));
    const RECT ok = d.Rect(IDOK);
    d.Grow(50, 50);
    d.mvShowGroup(4, SW_HIDE);
    EXPECT_TRUE(SameRect(d.Rect(IDOK), ok)) << "no anchors after the end of the binding";
    EXPECT_TRUE(d.Visible(IDOK)) << "no groups after the end of the binding";
    EXPECT_EQ(d.Text(IDOK), L"Gut") << "the texts stay as they are";
}

TEST_F(StrWndDialog, MessageBoxOverTheWindow)
{
    TestDialog& d = m_dialog;
    ASSERT_TRUE(d.mbInitStrWnd(d.Window(), L"TestDlg", true, L"", L"", L""));
    MessageBoxAnswers answers;
    answers.Answer(IDOK);
    d.mvMsgBox(L"%s holds %d files", L"Vault", 3);
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].owner, d.Window());
    EXPECT_EQ(answers.Shown()[0].text, L"Vault holds 3 files");
    EXPECT_EQ(answers.Shown()[0].caption, L"Einstellungen");
    EXPECT_EQ(answers.Shown()[0].flags, static_cast<UINT>(MB_OK));
}

TEST_F(StrWndDialog, HelpWithoutAHelpFileIsNotShown)
{
    EXPECT_FALSE(StrWnd::mzbShowHelp(nullptr, L"ConvOpPDFDlg", L"DVTaskAddIn", 0));
    EXPECT_FALSE(StrWnd::mzbShowHelp(nullptr, L"ConvOpPDFDlg", nullptr, 0));
}

}  // namespace
