// RepairIconLibrary: has Windows Installer provide the vault client's feature that holds Pictrel.dll.
#pragma once
#include <windows.h>
#include <msi.h>

// The vault client's installer identifiers.
extern const wchar_t VaultClientProductCode[];
extern const wchar_t VaultClientUpgradeCode1[];
extern const wchar_t VaultClientUpgradeCode2[];
// The feature that installs the icon library.
extern const wchar_t IconLibraryFeature[];

// Provides the feature of the vault client's product (result 0: repaired). When that product is not
// installed (1605), the product installed under the first upgrade code, else under the second, provides
// it. True when the feature was provided.
bool RepairIconLibrary(const wchar_t* featureCode);

// The Windows Installer calls that the repair makes, replaceable by tests.
struct IconLibraryInstaller {
    // MsiConfigureFeatureW: product code, feature, install state.
    UINT(WINAPI* provideFeature)(const wchar_t* product, const wchar_t* feature, INSTALLSTATE state);
    // MsiEnumRelatedProductsW: upgrade code, reserved 0, index, product code buffer of 39 characters.
    UINT(WINAPI* enumRelatedProduct)(const wchar_t* upgradeCode, DWORD reserved, DWORD index, wchar_t* product);
};
// Test seam: the calls of every later repair; null restores Windows Installer.
void SetIconLibraryInstaller(const IconLibraryInstaller* installer);
