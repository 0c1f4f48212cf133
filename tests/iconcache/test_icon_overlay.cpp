// ComposeOverlayIcon: GDI+ over a 32-bit base whose opaque pixels lack alpha, the list's merge otherwise.
#include <gtest/gtest.h>
#include <windows.h>
#include <vector>
#include "GdiplusSession.h"
#include "IconImageList.h"
#include "IconOverlay.h"
#include "IconPixels.h"

namespace {

const COLORREF kRed = RGB(220, 0, 0);

// A 16 x 16 red icon whose mask is opaque everywhere but whose colour bitmap has no alpha at all.
HICON OpaqueIconWithoutAlpha()
{
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), 16, -16, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    void* bits = nullptr;
    HBITMAP colour = CreateDIBSection(nullptr, &format, DIB_RGB_COLORS, &bits, nullptr, 0);
    for (int i = 0; i < 16 * 16; ++i)
        static_cast<DWORD*>(bits)[i] = 0x00DC0000;
    std::vector<BYTE> maskBits(2 * 16, 0);
    HBITMAP mask = CreateBitmap(16, 16, 1, 1, maskBits.data());
    ICONINFO info{TRUE, 0, 0, mask, colour};
    HICON icon = CreateIconIndirect(&info);
    DeleteObject(colour);
    DeleteObject(mask);
    return icon;
}

TEST(IconOverlay, TheOverlayIsDrawnOverTheBaseAtEveryDepth)
{
    HMODULE library = LoadLibraryExW(TestFile(L"DvIcons.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_NE(library, nullptr);
    HICON task = static_cast<HICON>(LoadImageW(library, MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0));
    HICON base = OpaqueIconWithoutAlpha();
    ASSERT_NE(task, nullptr);
    ASSERT_NE(base, nullptr);
    struct Case {
        const char* why;
        int depth;
    } cases[] = {{"32-bit list: GDI+ after the alpha repair", 32}, {"4-bit list: the list's merge", 4}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        GdiplusSession gdiplus;
        IconImageList list(16, c.depth);
        ASSERT_TRUE(list.AddIcon(0, base));
        ASSERT_TRUE(list.AddIcon(1, task));
        IconLook look = LookOf(ComposeOverlayIcon(list, list.Physical(0), list.Physical(1), gdiplus));
        EXPECT_EQ(look.width, 16);
        if (c.depth == 32) {
            EXPECT_EQ(look.centre, kTaskColour) << "the overlay covers the centre";
            EXPECT_EQ(look.cornerAlpha, 255) << "the base shows opaque where the overlay is transparent";
        } else {
            EXPECT_NE(look.centre, kRed) << "the overlay covers the centre (in the list's 16 colours)";
        }
    }
    DestroyIcon(task);
    DestroyIcon(base);
    FreeLibrary(library);
}

}  // namespace
