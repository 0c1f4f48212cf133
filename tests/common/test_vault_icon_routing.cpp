// Which Pictrel export each icon call reaches, with which arguments.
#include <gtest/gtest.h>
#include <string>
#include "SavedRegistryValue.h"
#include "StubPictrelFolders.h"
#include "VaultIcons.h"

namespace {

TEST(VaultIconRouting, NumbersAndKindsChooseTheExport)
{
    ProductLocation location;
    const std::wstring full = StubFolder(L"stub_full");
    location.Set(full);
    struct Case {
        const char* why;
        UINT number;
        int kind;
        UINT flags;
        int width;
        int height;
        const char* exportName;
        int expectedKind;
        int expectedWidth;
        int expectedHeight;
    } cases[] = {
        {"400 is the first PNG number", 400, 1, 0x8000, 0, 0, "ghLoadWfPNGImageIconImpl", -1, 0, 0},
        {"950 is the last PNG number", 950, 1, 0x8000, 0, 0, "ghLoadWfPNGImageIconImpl", -1, 0, 0},
        {"399 is a classic icon", 399, 1, 0x8000, 0, 0, "ghLoadWfIconImpl", 1, 0, 0},
        {"951 is a classic icon", 951, 1, 0x8000, 0, 0, "ghLoadWfIconImpl", 1, 0, 0},
        {"a classic icon gets all five arguments", 259, 1, 0x8000, 32, 32, "ghLoadWfIconImpl", 1, 32, 32},
        {"kind 2 asks for the PNG image, not the icon", 500, 2, 0, 0, 0, "ghLoadWfPNGImageImpl", -1, 0, 0},
        {"a PNG number ignores the size asked", 436, 1, 0, 16, 16, "ghLoadWfPNGImageIconImpl", -1, 0, 0},
        {"any kind but 1 gives the image", 442, 0, 0x8000, 0, 0, "ghLoadWfPNGImageImpl", -1, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        EXPECT_EQ(LoadVaultIcon(c.number, c.kind, c.flags, c.width, c.height), StubHandle<HANDLE>(c.number));
        const StubPictrelCall* call = StubLastCall(full);
        ASSERT_NE(call, nullptr);
        EXPECT_STREQ(call->exportName, c.exportName);
        EXPECT_EQ(call->number, c.number);
        EXPECT_EQ(call->kind, c.expectedKind);
        EXPECT_EQ(call->flags, c.flags);
        EXPECT_EQ(call->width, c.expectedWidth);
        EXPECT_EQ(call->height, c.expectedHeight);
    }

    EXPECT_EQ(LoadVaultPngImage(822, 0x8000), StubHandle<HBITMAP>(822));
    EXPECT_STREQ(StubLastCall(full)->exportName, "ghLoadWfPNGImageImpl");
    EXPECT_EQ(LoadVaultPngImageIcon(243, 0), StubHandle<HICON>(243)) << "the PNG icon export takes any number";
    EXPECT_STREQ(StubLastCall(full)->exportName, "ghLoadWfPNGImageIconImpl");
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_FOLDER_VAULT", 3), StubHandle<HICON>(3));
    EXPECT_STREQ(StubLastCall(full)->pngName, L"PNG_FOLDER_VAULT");
    EXPECT_EQ(StubLastCall(full)->kind, 3);
}

TEST(VaultIconRouting, LocationValues)
{
    ProductLocation location;
    struct Case {
        const char* why;
        std::wstring value;
        DWORD type;
        std::wstring expected;
    } cases[] = {
        {"a backslash is appended", L"C:\\Client", REG_SZ, L"C:\\Client\\Pictrel.dll"},
        {"a final backslash is kept", L"C:\\Client\\", REG_SZ, L"C:\\Client\\Pictrel.dll"},
        {"an expandable text is read as it is", L"%ProgramFiles%\\Client", REG_EXPAND_SZ,
         L"%ProgramFiles%\\Client\\Pictrel.dll"},
        {"259 characters still fit", L"C:\\" + std::wstring(256, L'a'), REG_SZ,
         L"C:\\" + std::wstring(256, L'a') + L"\\Pictrel.dll"},
        {"a value longer than the buffer counts as empty", L"C:\\" + std::wstring(300, L'a'), REG_SZ, L"Pictrel.dll"},
        {"a value of another type counts as empty", L"C:\\Client", REG_MULTI_SZ, L"Pictrel.dll"},
        {"an empty value gives the bare name", L"", REG_SZ, L"Pictrel.dll"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        location.Set(c.value, c.type);
        EXPECT_EQ(std::wstring(GetIconLibraryPath().c_str()), c.expected);
    }
}

}  // namespace
