// IconImageList: logical indexes over image slots, appending up to an index and reusing freed slots.
#include <gtest/gtest.h>
#include <windows.h>
#include "IconImageList.h"
#include "IconPixels.h"

namespace {

class IconImageListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_icons = LoadLibraryExW(TestFile(L"DvIcons.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
        ASSERT_NE(m_icons, nullptr);
        m_task = Load(m_icons, 1);
        m_version = Load(m_icons, 2);
        ASSERT_NE(m_task, nullptr);
        ASSERT_NE(m_version, nullptr);
    }
    void TearDown() override
    {
        DestroyIcon(m_task);
        DestroyIcon(m_version);
        FreeLibrary(m_icons);
    }
    static HICON Load(HMODULE module, int id)
    {
        return static_cast<HICON>(LoadImageW(module, MAKEINTRESOURCEW(id), IMAGE_ICON, 32, 32, 0));
    }

    HMODULE m_icons = nullptr;
    HICON m_task = nullptr;
    HICON m_version = nullptr;
};

TEST_F(IconImageListTest, AnIndexPastTheEndAppendsTheSameIconUpToIt)
{
    IconImageList list(48, 32);
    ASSERT_TRUE(list.AddIcon(0, m_task));
    ASSERT_TRUE(list.AddIcon(1, m_task));
    ASSERT_TRUE(list.AddIcon(5, m_version));
    EXPECT_EQ(list.LogicalCount(), 6);
    EXPECT_EQ(list.GetImageCount(), 6);
    for (int index = 0; index < 6; ++index) {
        SCOPED_TRACE(index);
        IconLook look = LookOf(list.GetIcon(index));
        EXPECT_EQ(look.width, 48);
        EXPECT_EQ(look.centre, index < 2 ? kTaskColour : kVersionColour) << "indexes 2 to 5 all get the new icon";
    }
    EXPECT_EQ(list.GetIcon(6), nullptr) << "an index the list does not hold";
}

TEST_F(IconImageListTest, AFreedSlotIsReusedAndAHeldIndexReplaced)
{
    IconImageList list(16, 32);
    ASSERT_TRUE(list.AddIcon(0, m_task));
    ASSERT_TRUE(list.AddIcon(1, m_task));
    const int freed = list.Physical(0);
    list.ReleaseIndex(0);
    EXPECT_EQ(list.Physical(0), -1);
    EXPECT_EQ(list.GetIcon(0), nullptr) << "a released index has no image";

    ASSERT_TRUE(list.AddIcon(2, m_version));
    EXPECT_EQ(list.Physical(2), freed) << "the new index takes the freed slot";
    EXPECT_EQ(list.GetImageCount(), 2) << "no image was added";
    EXPECT_EQ(LookOf(list.GetIcon(2)).centre, kVersionColour);
    EXPECT_EQ(LookOf(list.GetIcon(1)).centre, kTaskColour) << "the other index keeps its image";

    const int held = list.Physical(1);
    ASSERT_TRUE(list.AddIcon(1, m_version));
    EXPECT_EQ(list.Physical(1), held) << "a held index is replaced in place";
    EXPECT_EQ(LookOf(list.GetIcon(1)).centre, kVersionColour);
    EXPECT_EQ(list.GetImageCount(), 2);

    ASSERT_TRUE(list.AddIcon(0, m_task));
    EXPECT_EQ(list.GetImageCount(), 3) << "a released index given an icon again takes a new slot when none is free";
    EXPECT_EQ(LookOf(list.GetIcon(0)).centre, kTaskColour);
}

TEST_F(IconImageListTest, ColourFlagsFollowTheScreenDepth)
{
    struct Case {
        const char* why;
        int depth;
        int bits;
    } cases[] = {{"8 bits or more: 32-bit colour", 8, 32}, {"fewer: 4-bit colour", 4, 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        IconImageList list(16, c.depth);
        ASSERT_TRUE(list.AddIcon(0, m_task));
        IMAGEINFO info{};
        BITMAP bitmap{};
        ASSERT_TRUE(ImageList_GetImageInfo(list, 0, &info));
        ASSERT_TRUE(GetObjectW(info.hbmImage, sizeof(bitmap), &bitmap));
        EXPECT_EQ(bitmap.bmBitsPixel, c.bits);
        EXPECT_NE(info.hbmMask, nullptr) << "with a mask";
    }
}

}  // namespace
