// The tab control on a page: tabs with images, the current tab, geometry, deletion, the image list,
// and a click on a tab that the page may refuse.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CDialog.h"
#include "CImageList.h"
#include "CTabCtrl.h"
#include "DialogTestIds.h"
#include "OwnerWindow.h"

namespace {

// A page that records its tab notifications and keeps the current tab while `keep` is set.
class CTabPage : public CDialog {
public:
    CTabPage() : CDialog(IDD_TEST_TABS) {}
    std::vector<std::wstring> calls;
    bool keep = false;
    bool tabNotified = false;  // a tab change reached OnNotify

protected:
    bool OnTabSelChanging(int id) override
    {
        calls.push_back(L"changing " + std::to_wstring(id) + L" from " + std::to_wstring(Tabs().GetCurSel()));
        return keep;
    }
    void OnTabSelChange(int id) override
    {
        calls.push_back(L"change " + std::to_wstring(id) + L" to " + std::to_wstring(Tabs().GetCurSel()));
    }
    bool OnNotify(const NMHDR& header, LRESULT&) override
    {
        const UINT changing = TCN_SELCHANGING, change = TCN_SELCHANGE;
        tabNotified |= header.code == changing || header.code == change;
        return false;
    }

private:
    CTabCtrl Tabs() const { return CTabCtrl(GetDlgItem(IDC_TEST_TABS)); }
};

class TabCtrl : public ::testing::Test {
protected:
    void SetUp() override
    {
        const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_TAB_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&classes));
        ASSERT_TRUE(page.Create(IDD_TEST_TABS, owner.Get()));
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1));
        images.Add(::LoadIconW(nullptr, IDI_APPLICATION));
        images.Add(::LoadIconW(nullptr, IDI_WARNING));
    }
    HWND Control() const { return page.GetDlgItem(IDC_TEST_TABS); }
    static int Image(const CTabCtrl& tabs, int item)
    {
        TCITEMW info = {};
        info.mask = TCIF_IMAGE;
        return tabs.GetItem(item, &info) ? info.iImage : -2;
    }
    static std::wstring Text(const CTabCtrl& tabs, int item)
    {
        wchar_t buffer[64] = {};
        TCITEMW info = {};
        info.mask = TCIF_TEXT;
        info.pszText = buffer;
        info.cchTextMax = 64;
        return tabs.GetItem(item, &info) ? info.pszText : L"?";
    }
    // A click in the middle of the tab, as the user makes it.
    void Click(const CTabCtrl& tabs, int item) const
    {
        RECT rect;
        ASSERT_TRUE(tabs.GetItemRect(item, &rect));
        const LPARAM point = MAKELPARAM((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
        tabs.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, point);
        tabs.SendMessage(WM_LBUTTONUP, 0, point);
    }

    OwnerWindow owner;
    CImageList images;
    CTabPage page;  // destroyed before the list it draws from
};

TEST_F(TabCtrl, TabsWithImagesTheCurrentOneAndDeletion)
{
    CTabCtrl tabs(Control());
    EXPECT_EQ(tabs.SetImageList(images), nullptr) << "no list before";
    EXPECT_EQ(tabs.GetImageList(), images.GetSafeHandle());
    EXPECT_EQ(tabs.GetCurSel(), -1) << "no tab yet";

    EXPECT_EQ(tabs.InsertItem(0, L"Sheets", 1), 0);
    EXPECT_EQ(tabs.InsertItem(0, L"Configurations", 0), 0) << "inserted before";
    EXPECT_EQ(tabs.InsertItem(2, L"Plain"), 2);
    EXPECT_EQ(tabs.GetItemCount(), 3);
    const struct {
        const wchar_t* text;
        int image;
    } expected[] = {{L"Configurations", 0}, {L"Sheets", 1}, {L"Plain", -1}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Text(tabs, i), expected[i].text) << i;
        EXPECT_EQ(Image(tabs, i), expected[i].image) << i;
    }

    RECT first, second;
    ASSERT_TRUE(tabs.GetItemRect(0, &first));
    ASSERT_TRUE(tabs.GetItemRect(1, &second));
    EXPECT_GT(first.bottom, first.top);
    EXPECT_EQ(second.left, first.right) << "side by side in one row";
    RECT display;
    ::GetClientRect(tabs, &display);
    const RECT whole = display;
    tabs.AdjustRect(FALSE, &display);
    EXPECT_GE(display.top, first.bottom) << "the display area lies below the tab row";
    EXPECT_GT(display.left, whole.left);
    EXPECT_LT(display.right, whole.right);
    tabs.AdjustRect(TRUE, &display);
    EXPECT_TRUE(::EqualRect(&display, &whole)) << "and back";

    EXPECT_EQ(tabs.GetCurSel(), 1) << "the first tab inserted became current and stays so in its new place";
    EXPECT_EQ(tabs.SetCurSel(2), 1) << "the previous one";
    EXPECT_EQ(tabs.GetCurSel(), 2);
    EXPECT_TRUE(page.calls.empty()) << "the program's own change is not announced";

    EXPECT_TRUE(tabs.DeleteItem(0));
    EXPECT_EQ(tabs.GetItemCount(), 2);
    EXPECT_EQ(Text(tabs, 0), L"Sheets");
    EXPECT_EQ(Image(tabs, 0), 1) << "the next tab moves up with its image";
    EXPECT_EQ(tabs.GetCurSel(), 1) << "the current tab stays current in its new place";
    EXPECT_FALSE(tabs.DeleteItem(5));
    EXPECT_TRUE(tabs.DeleteAllItems());
    EXPECT_EQ(tabs.GetItemCount(), 0);
    EXPECT_EQ(tabs.GetCurSel(), -1);
    EXPECT_EQ(tabs.GetImageList(), images.GetSafeHandle()) << "deleting keeps the list";
}

TEST_F(TabCtrl, AClickOnATabThePageKeepsOrLetsGo)
{
    CTabCtrl tabs(Control());
    tabs.InsertItem(0, L"Assembly");
    tabs.InsertItem(1, L"Part");
    const std::wstring id = std::to_wstring(IDC_TEST_TABS);
    const struct {
        const char* why;
        bool keep;
        int current;
        std::vector<std::wstring> calls;
    } cases[] = {
        {"kept: the tab does not change and no change is told", true, 0, {L"changing " + id + L" from 0"}},
        {"let go: the change follows", false, 1, {L"changing " + id + L" from 0", L"change " + id + L" to 1"}},
    };
    for (const auto& c : cases) {
        tabs.SetCurSel(0);
        page.calls.clear();
        page.keep = c.keep;
        Click(tabs, 1);
        EXPECT_EQ(tabs.GetCurSel(), c.current) << c.why;
        EXPECT_EQ(page.calls, c.calls) << c.why;
    }
    EXPECT_FALSE(page.tabNotified) << "the tab notifications go to their own handlers";
}

}  // namespace
