// RepairIconLibrary through Windows Installer, with the client's fixed product and upgrade codes.
#include "IconLibraryRepair.h"

const wchar_t VaultClientProductCode[] = L"{6C1D2E57-93A4-4B1F-9E0C-2F7A5B3D8E41}";
const wchar_t VaultClientUpgradeCode1[] = L"{A3F0B6C2-58D1-4E7A-B9C4-1D2E3F4A5B60}";
const wchar_t VaultClientUpgradeCode2[] = L"{B4E1C7D3-69E2-4F8B-8AD5-2E3F4A5B6C71}";
const wchar_t IconLibraryFeature[] = L"ClientIconLibrary";

namespace {

constexpr UINT kUnknownProduct = ERROR_UNKNOWN_PRODUCT;  // 1605
constexpr UINT kNoMoreItems = ERROR_NO_MORE_ITEMS;       // 259

const IconLibraryInstaller kWindowsInstaller{MsiConfigureFeatureW, MsiEnumRelatedProductsW};
const IconLibraryInstaller* g_installer = &kWindowsInstaller;

}  // namespace

void SetIconLibraryInstaller(const IconLibraryInstaller* installer)
{
    g_installer = installer ? installer : &kWindowsInstaller;
}

bool RepairIconLibrary(const wchar_t* featureCode)
{
    const IconLibraryInstaller& installer = *g_installer;
    UINT result = installer.provideFeature(VaultClientProductCode, featureCode, INSTALLSTATE_DEFAULT);
    if (result != kUnknownProduct)
        return result == ERROR_SUCCESS;
    wchar_t product[39] = L"";
    result = installer.enumRelatedProduct(VaultClientUpgradeCode1, 0, 0, product);
    if (result == kNoMoreItems)
        result = installer.enumRelatedProduct(VaultClientUpgradeCode2, 0, 0, product);
    if (result != ERROR_SUCCESS)
        return false;
    return installer.provideFeature(product, featureCode, INSTALLSTATE_DEFAULT) == ERROR_SUCCESS;
}
