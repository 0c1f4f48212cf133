// IconCache without Pictrel.dll beside the program: the icon library is repaired through Windows Installer
// and loaded once more; without a repair there is no vault icon.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "DPIHelper.h"
#include "IconCache.h"
#include "IconLibraryRepair.h"
#include "IconPixels.h"
#include "ModulePath.h"
#include "SavedRegistryValue.h"

namespace {

std::vector<std::wstring> g_features;
UINT g_result = 0;

// The installer: records the feature and, when it answers success, puts the library in place.
UINT WINAPI ProvideFeature(const wchar_t*, const wchar_t* feature, INSTALLSTATE)
{
    g_features.push_back(feature);
    if (g_result == ERROR_SUCCESS)
        CopyFileW(GetPathBesideModule(L"library\\Pictrel.dll").c_str(), GetPathBesideModule(L"Pictrel.dll").c_str(), TRUE);
    return g_result;
}

UINT WINAPI EnumRelatedProduct(const wchar_t*, DWORD, DWORD, wchar_t*)
{
    return ERROR_NO_MORE_ITEMS;
}

const IconLibraryInstaller kInstaller{ProvideFeature, EnumRelatedProduct};

TEST(IconCacheRepair, TheLibraryIsRepairedAndLoadedOnceMore)
{
    ProductLocation location;
    location.Remove();
    // A copy left by an earlier run would be loaded without a repair.
    DeleteFileW(GetPathBesideModule(L"Pictrel.dll").c_str());
    SetIconLibraryInstaller(&kInstaller);

    {
        g_result = ERROR_INSTALL_FAILURE;
        IconCache cache;
        EXPECT_EQ(cache.GetVaultIcon(243, 0, nullptr, 3), -1) << "no library, no icon";
        ASSERT_FALSE(g_features.empty());
        EXPECT_EQ(g_features.front(), IconLibraryFeature);
    }
    g_features.clear();
    g_result = ERROR_SUCCESS;
    IconCache cache;
    const int index = cache.GetVaultIcon(243, 0, nullptr, 3);
    ASSERT_GE(index, 0) << "the repaired library is loaded";
    EXPECT_EQ(g_features.size(), 1u) << "one repair, then the library is held";
    EXPECT_EQ(index, 12) << "after the twelve built-ins";
    EXPECT_EQ(LookOf(cache.GetIcon(index, CDPIHelper::get()->getDesiredBitmapImageSz(4), nullptr)).centre, kTaskColour);
    SetIconLibraryInstaller(nullptr);
}

}  // namespace
