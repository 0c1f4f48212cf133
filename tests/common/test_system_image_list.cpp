// CopySystemSmallImageList: a copy that grows without growing the shared list; SystemSmallIconIndex: an index
// of that list.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <shellapi.h>
#include "SystemImageList.h"

namespace {

HIMAGELIST SharedSmallList()
{
    SHFILEINFOW info{};
    return reinterpret_cast<HIMAGELIST>(SHGetFileInfoW(L".txt", FILE_ATTRIBUTE_NORMAL, &info, sizeof(info),
        SHGFI_SYSICONINDEX | SHGFI_SMALLICON | SHGFI_USEFILEATTRIBUTES));
}

TEST(SystemImageList, CopyGrowsAlone)
{
    HIMAGELIST shared = SharedSmallList();
    ASSERT_NE(shared, nullptr);
    const int sharedCount = ImageList_GetImageCount(shared);
    CImageList copy;
    ASSERT_TRUE(CopySystemSmallImageList(copy));
    ASSERT_NE(copy.GetSafeHandle(), shared);
    EXPECT_EQ(copy.GetImageCount(), sharedCount);
    int cx = 0, cy = 0;
    ImageList_GetIconSize(copy, &cx, &cy);
    EXPECT_EQ(cx, GetSystemMetrics(SM_CXSMICON));
    EXPECT_EQ(copy.Add(LoadIconW(nullptr, IDI_APPLICATION)), sharedCount);
    EXPECT_EQ(ImageList_GetImageCount(shared), sharedCount) << "the shared list keeps its size";
}

TEST(SystemImageList, IconIndexLiesInTheSharedList)
{
    for (const wchar_t* path : {L"report.txt", L"C:\\no such folder\\part.dvxprt", L"noextension"}) {
        const int index = SystemSmallIconIndex(path);
        EXPECT_GE(index, 0) << path;
        EXPECT_LT(index, ImageList_GetImageCount(SharedSmallList())) << path;
    }
}

} // namespace
