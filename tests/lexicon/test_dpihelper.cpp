// CDPIHelper: the shared instance, scaled sizes, and the inline members that a DLL including it exports.
#include <gtest/gtest.h>
#include "DPIHelper.h"

namespace {

TEST(CDPIHelper, SharedInstanceScalesToTheScreen)
{
    CDPIHelper* helper = CDPIHelper::get();
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(CDPIHelper::get(), helper);
    HDC screen = GetDC(nullptr);
    const int dpiX = GetDeviceCaps(screen, LOGPIXELSX), dpiY = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    EXPECT_EQ(helper->scaleX(480), MulDiv(480, dpiX, 96));
    EXPECT_EQ(helper->scaleY(20), MulDiv(20, dpiY, 96));
    EXPECT_EQ(helper->getDesiredBitmapImageSz(3), helper->scaleX(16)) << "use type 3: small images";
    EXPECT_EQ(helper->getDesiredBitmapImageSz(4), helper->scaleX(32)) << "use type 4: large images";
    SIZE small = helper->getDesiredBitmapImageSize(3);
    EXPECT_EQ(small.cx, helper->scaleX(16));
    EXPECT_EQ(small.cy, small.cx);
    CDPIHelper::deleteInstance();
    CDPIHelper::deleteInstance();
    ASSERT_NE(CDPIHelper::get(), nullptr) << "a new instance after deleteInstance";
    EXPECT_EQ(CDPIHelper::get()->scaleX(480), MulDiv(480, dpiX, 96));
}

TEST(CDPIHelper, ADllOfOursExportsTheFiveInlineMembers)
{
    HMODULE probe = LoadLibraryW(L"dpi_probe.dll");
    ASSERT_NE(probe, nullptr);
    const char* members[] = {
        "_ZNK10CDPIHelper6scaleXEi",
        "_ZNK10CDPIHelper6scaleYEi",
        "_ZNK10CDPIHelper23getDesiredBitmapImageSzEi",
        "_ZNK10CDPIHelper25getDesiredBitmapImageSizeEi",
        "_ZN10CDPIHelper5scaleEii",
    };
    for (const char* member : members)
        EXPECT_NE(GetProcAddress(probe, member), nullptr) << member;
    EXPECT_NE(GetProcAddress(probe, "ProbeScale"), nullptr) << "the .def file's own exports stay";
    FreeLibrary(probe);
}

}  // namespace
