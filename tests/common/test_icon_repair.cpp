// RepairIconLibrary: the installer calls it makes and how their results decide.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "IconLibraryRepair.h"

namespace {

// A scripted installer: answers each call in turn and records it.
struct Script {
    std::vector<UINT> provideResults;
    std::vector<UINT> enumResults;
    std::vector<std::wstring> calls;
    size_t provided = 0;
    size_t enumerated = 0;
};
Script* g_script = nullptr;

UINT WINAPI ScriptedProvide(const wchar_t* product, const wchar_t* feature, INSTALLSTATE state)
{
    g_script->calls.push_back(L"provide " + std::wstring(product) + L" " + feature + L" " + std::to_wstring(state));
    return g_script->provideResults.at(g_script->provided++);
}

UINT WINAPI ScriptedEnum(const wchar_t* upgradeCode, DWORD reserved, DWORD index, wchar_t* product)
{
    g_script->calls.push_back(L"enum " + std::wstring(upgradeCode) + L" " + std::to_wstring(reserved) + L" " +
                              std::to_wstring(index));
    UINT result = g_script->enumResults.at(g_script->enumerated++);
    if (result == ERROR_SUCCESS)
        lstrcpynW(product, L"{11111111-2222-3333-4444-555555555555}", 39);
    return result;
}

const std::wstring kFound = L"{11111111-2222-3333-4444-555555555555}";

TEST(RepairIconLibrary, InstallerCallsAndResults)
{
    const std::wstring product = VaultClientProductCode, first = VaultClientUpgradeCode1,
                       second = VaultClientUpgradeCode2, feature = IconLibraryFeature;
    const std::wstring provideOwn = L"provide " + product + L" " + feature + L" 5";
    const std::wstring provideFound = L"provide " + kFound + L" " + feature + L" 5";
    const std::wstring enumFirst = L"enum " + first + L" 0 0", enumSecond = L"enum " + second + L" 0 0";
    struct Case {
        const char* why;
        std::vector<UINT> provideResults;
        std::vector<UINT> enumResults;
        bool repaired;
        std::vector<std::wstring> calls;
    } cases[] = {
        {"the client's own product provides it", {0}, {}, true, {provideOwn}},
        {"a failure other than an unknown product ends the repair", {1603}, {}, false, {provideOwn}},
        {"an unknown product: the first upgrade code's product", {1605, 0}, {0}, true,
         {provideOwn, enumFirst, provideFound}},
        {"no product of the first upgrade code: the second's", {1605, 0}, {259, 0}, true,
         {provideOwn, enumFirst, enumSecond, provideFound}},
        {"no related product at all", {1605}, {259, 259}, false, {provideOwn, enumFirst, enumSecond}},
        {"another failure of the first search ends the repair", {1605}, {1610}, false, {provideOwn, enumFirst}},
        {"the related product fails to provide it", {1605, 1603}, {0}, false, {provideOwn, enumFirst, provideFound}},
    };
    const IconLibraryInstaller scripted{ScriptedProvide, ScriptedEnum};
    SetIconLibraryInstaller(&scripted);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Script script{c.provideResults, c.enumResults, {}, 0, 0};
        g_script = &script;
        EXPECT_EQ(RepairIconLibrary(IconLibraryFeature), c.repaired);
        EXPECT_EQ(script.calls, c.calls);
    }
    SetIconLibraryInstaller(nullptr);
}

TEST(RepairIconLibrary, WindowsInstallerWithoutTheClientFails)
{
    EXPECT_FALSE(RepairIconLibrary(IconLibraryFeature));
}

}  // namespace
