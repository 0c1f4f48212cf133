// The extended combo box on a page: items with text, images and data, the selection the page hears,
// deletion and the image list.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "CComboBoxEx.h"
#include "CDialog.h"
#include "CImageList.h"
#include "DialogTestIds.h"
#include "OwnerWindow.h"

namespace {

class CComboPage : public CDialog {
public:
    CComboPage() : CDialog(IDD_TEST_COMBOEX) {}
    // Holds one control id per announcement, so both a missing and a repeated one can be seen.
    std::vector<int> selChanges;

protected:
    void OnComboSelChange(int id) override { selChanges.push_back(id); }
};

class ComboBoxEx : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The extended combo box has a window class of its own, which must be registered before
        // Create or the template's control cannot be made.
        const INITCOMMONCONTROLSEX classes{sizeof(classes), ICC_USEREX_CLASSES};
        ASSERT_TRUE(InitCommonControlsEx(&classes));
        ASSERT_TRUE(page.Create(IDD_TEST_COMBOEX, owner.Get()));
        ASSERT_TRUE(images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 2, 1));
        // The two icons get the indexes 0 and 1 that the items refer to. They are shared system
        // icons, so they are not destroyed here.
        images.Add(::LoadIconW(nullptr, IDI_APPLICATION));
        images.Add(::LoadIconW(nullptr, IDI_WARNING));
    }
    HWND Control() const { return page.GetDlgItem(IDC_TEST_COMBOEX); }
    // Inserts an item with both images and data; its index.
    static int Insert(CComboBoxEx& combo, int at, const wchar_t* text, int image, int selectedImage, LPARAM data)
    {
        COMBOBOXEXITEMW item = {};
        // The control reads only the fields named in the mask; a field left out of it would be
        // ignored even though it is set below.
        item.mask = CBEIF_TEXT | CBEIF_IMAGE | CBEIF_SELECTEDIMAGE | CBEIF_LPARAM;
        // An index of -1 appends the item at the end.
        item.iItem = at;
        // The structure is also used to read texts back, so its pointer is not const. Inserting
        // only reads from it.
        item.pszText = const_cast<wchar_t*>(text);
        item.iImage = image;
        item.iSelectedImage = selectedImage;
        item.lParam = data;
        return combo.InsertItem(&item);
    }
    // What the control holds of an item's images.
    static std::pair<int, int> Images(const CComboBoxEx& combo, int index)
    {
        COMBOBOXEXITEMW item = {};
        item.mask = CBEIF_IMAGE | CBEIF_SELECTEDIMAGE;
        item.iItem = index;
        // The message is sent directly, so the images are checked against the control itself.
        combo.SendMessage(CBEM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
        return {item.iImage, item.iSelectedImage};
    }

    // Members are destroyed in reverse order: the page goes first, then the images, and the owner
    // window last.
    OwnerWindow owner;
    CImageList images;
    CComboPage page;  // destroyed before the list it draws from
};

TEST_F(ComboBoxEx, ItemsWithImagesAndDataInTheirPlaces)
{
    CComboBoxEx combo(Control());
    EXPECT_EQ(combo.SetImageList(images), nullptr) << "no list before";
    EXPECT_EQ(combo.GetImageList(), images.GetSafeHandle());

    EXPECT_EQ(Insert(combo, -1, L"STEP (*.step;*.stp)", 0, 0, 10), 0);
    // The 300 characters check that a long text comes back whole, and the unequal images 1 and 0
    // would reveal the two being swapped. The item is added at index 1 and moves to 2 when the
    // next line inserts before it.
    EXPECT_EQ(Insert(combo, -1, std::wstring(300, L'x').c_str(), 1, 0, 30), 1);
    EXPECT_EQ(Insert(combo, 1, L"IGES (*.igs)", 1, 1, 20), 1) << "inserted before the long one";
    EXPECT_EQ(combo.GetCount(), 3);

    const struct {
        std::wstring text;
        std::pair<int, int> images;
        DWORD_PTR data;
    } expected[] = {
        {L"STEP (*.step;*.stp)", {0, 0}, 10},
        {L"IGES (*.igs)", {1, 1}, 20},
        {std::wstring(300, L'x'), {1, 0}, 30},
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(std::wstring(combo.GetItemText(i)), expected[i].text);
        EXPECT_EQ(Images(combo, i), expected[i].images);
        EXPECT_EQ(combo.GetItemData(i), expected[i].data);
    }
    EXPECT_EQ(std::wstring(combo.GetItemText(3)), L"") << "an index without item";

    combo.SetItemData(1, 21);
    EXPECT_EQ(combo.GetItemData(1), 21u);

    EXPECT_EQ(combo.GetCurSel(), CB_ERR) << "nothing selected at first";
    combo.SetCurSel(2);
    EXPECT_EQ(combo.GetCurSel(), 2);
    // Three items become two. The one at index 1, whose data was changed to 21, is now at 0.
    EXPECT_EQ(combo.DeleteItem(0), 2) << "the count left";
    EXPECT_EQ(combo.GetItemData(0), 21u) << "the next item moves up with its data";
    EXPECT_EQ(std::wstring(combo.GetItemText(0)), L"IGES (*.igs)");
    // Only the indexes 0 and 1 are left, so 5 names no item.
    EXPECT_EQ(combo.DeleteItem(5), CB_ERR);
    combo.ResetContent();
    EXPECT_EQ(combo.GetCount(), 0);
    EXPECT_EQ(combo.GetImageList(), images.GetSafeHandle()) << "emptying keeps the list";
}

TEST_F(ComboBoxEx, TheUsersChoiceReachesThePageByTheControlsId)
{
    CComboBoxEx combo(Control());
    combo.SetImageList(images);
    Insert(combo, -1, L"first", 0, 0, 1);
    Insert(combo, -1, L"second", 1, 1, 2);
    // A combo box does not send CBN_SELCHANGE for a selection set by message, and the page must
    // not hear one either.
    combo.SetCurSel(0);
    EXPECT_TRUE(page.selChanges.empty()) << "the program's own selection is not announced";

    // The arrow key in the inner combo box, as the user presses it.
    HWND inner = reinterpret_cast<HWND>(combo.SendMessage(CBEM_GETCOMBOCONTROL));
    // The extended control wraps an ordinary combo box that handles the keys, so the key press has
    // to go to that inner window.
    ASSERT_NE(inner, nullptr);
    ::SendMessageW(inner, WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(combo.GetCurSel(), 1);
    EXPECT_EQ(combo.GetItemData(combo.GetCurSel()), 2u);
    // One key press gives one announcement, and it carries the id of the outer control although
    // the inner one took the key.
    EXPECT_EQ(page.selChanges, std::vector<int>{IDC_TEST_COMBOEX});
}

}  // namespace
