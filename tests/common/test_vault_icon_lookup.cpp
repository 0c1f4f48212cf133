// The cached lookup of Pictrel's exports over the life of one process: a missing library or export is
// tried again on the next call, a found export stays with the library it came from.
#include <gtest/gtest.h>
#include <string>
#include "SavedRegistryValue.h"
#include "StubPictrelFolders.h"
#include "VaultIcons.h"

namespace {

TEST(VaultIconLookup, MissingPiecesAreRetriedFoundExportsAreKept)
{
    ProductLocation location;
    const std::wstring partial = StubFolder(L"stub_partial"), full = StubFolder(L"stub_full");

    location.Remove();
    EXPECT_STREQ(GetIconLibraryPath().c_str(), L"Pictrel.dll") << "no location: the bare file name";
    wchar_t current[MAX_PATH];
    GetCurrentDirectoryW(MAX_PATH, current);
    SetCurrentDirectoryW(full.c_str());
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_FILE", 3), nullptr)
        << "no Pictrel.dll beside the program or in the system folders; the current folder's is not taken";
    SetCurrentDirectoryW(current);

    location.Set(partial);
    EXPECT_EQ(std::wstring(GetIconLibraryPath().c_str()), partial + L"\\Pictrel.dll");
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_FILE", 3), nullptr) << "the library lacks the export";
    EXPECT_EQ(GetModuleHandleW((partial + L"\\Pictrel.dll").c_str()), nullptr) << "and was released again";

    EXPECT_EQ(LoadVaultIcon(243, 1, 0x8000, 0, 0), StubHandle<HANDLE>(243)) << "another export is there";
    const StubPictrelCall* partialCall = StubLastCall(partial);
    ASSERT_NE(partialCall, nullptr) << "the library stays loaded for the export found";
    EXPECT_STREQ(partialCall->exportName, "ghLoadWfIconImpl");

    location.Set(full + L"\\");
    EXPECT_EQ(std::wstring(GetIconLibraryPath().c_str()), full + L"\\Pictrel.dll") << "no second backslash";
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_FILE", 3), StubHandle<HICON>(3)) << "the missing export is tried again";
    const StubPictrelCall* fullCall = StubLastCall(full);
    ASSERT_NE(fullCall, nullptr);
    EXPECT_STREQ(fullCall->exportName, "ghLoadWFPngImageIconAsPerDPI");
    EXPECT_STREQ(fullCall->pngName, L"PNG_FILE");

    EXPECT_EQ(LoadVaultIcon(399, 1, 0, 16, 16), StubHandle<HANDLE>(399));
    EXPECT_EQ(partialCall->number, 399u) << "the cached export still calls the library it came from";
    EXPECT_STREQ(fullCall->exportName, "ghLoadWFPngImageIconAsPerDPI");

    location.Set(L"C:\\no such folder");
    EXPECT_EQ(LoadVaultPngImage(500, 0), nullptr) << "an export not looked up yet needs the library";
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_PART", 4), StubHandle<HICON>(4)) << "a cached one does not";
}

}  // namespace
