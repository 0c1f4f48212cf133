// The delay-load hook: Lexicon and Markedit come from the install folder when they are there, every other
// case falls back to the ordinary search; and a delay-imported call loads the library through the hook.
#include <gtest/gtest.h>
#include <string>
#include "CRichEditCtrl.h"
#include "Markedit.h"
#include "addin/DelayLoadHook.h"
#include "SettingsLight.h"

// This program's delay-load hook is the add-in's.
PfnDliHook __pfnDliNotifyHook2 = DelayLoadHook;

namespace {

std::wstring ThisFolder()
{
    wchar_t path[MAX_PATH];
    std::wstring folder(path, GetModuleFileNameW(nullptr, path, MAX_PATH));
    return folder.substr(0, folder.rfind(L'\\') + 1);
}

std::wstring ModulePath(HMODULE module)
{
    wchar_t path[MAX_PATH];
    return module ? std::wstring(path, GetModuleFileNameW(module, path, MAX_PATH)) : L"(none)";
}

// The product's install location pointed at a fresh folder for the test; the previous value comes back after.
class InstallFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        static int count = 0;
        m_folder = std::wstring(temp) + L"dv-delay-load-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                   std::to_wstring(++count) + L"\\";
        ASSERT_TRUE(CreateDirectoryW(m_folder.c_str(), nullptr));
        ASSERT_EQ(RegCreateKeyExW(HKEY_LOCAL_MACHINE, ProductKeyName, 0, nullptr, 0, KEY_READ | KEY_WRITE, nullptr,
                                  &m_product, nullptr),
                  ERROR_SUCCESS);
        wchar_t previous[MAX_PATH];
        DWORD size = sizeof(previous);
        if (RegGetValueW(m_product, nullptr, L"Location", RRF_RT_REG_SZ, nullptr, previous, &size) == ERROR_SUCCESS)
            m_previous = previous;
        SetLocation(m_folder);
    }
    void TearDown() override
    {
        if (m_previous.empty())
            RegDeleteValueW(m_product, L"Location");
        else
            SetLocation(m_previous);
        RegCloseKey(m_product);
        for (const wchar_t* file : {L"Lexicon.dll", L"Markedit.dll"}) {
            while (HMODULE loaded = GetModuleHandleW((m_folder + file).c_str()))
                FreeLibrary(loaded);
            DeleteFileW((m_folder + file).c_str());
        }
        RemoveDirectoryW(m_folder.c_str());
    }

    void SetLocation(const std::wstring& folder)
    {
        RegSetValueExW(m_product, L"Location", 0, REG_SZ, reinterpret_cast<const BYTE*>(folder.c_str()),
                       static_cast<DWORD>((folder.size() + 1) * sizeof(wchar_t)));
    }
    void Install(const wchar_t* file)
    {
        ASSERT_TRUE(CopyFileW((ThisFolder() + L"outside\\" + file).c_str(), (m_folder + file).c_str(), FALSE));
    }
    static FARPROC Hook(unsigned notification, const char* name)
    {
        DelayLoadInfo info{};
        info.cb = sizeof(info);
        info.szDll = name;
        return DelayLoadHook(notification, &info);
    }

    std::wstring m_folder;
    std::wstring m_previous;
    HKEY m_product = nullptr;
};

TEST_F(InstallFolder, HookLoadsLexiconAndMarkeditFromTheInstallFolderOnly)
{
    Install(L"Lexicon.dll");
    Install(L"Markedit.dll");
    const struct {
        unsigned notification;
        const char* name;
        const wchar_t* file;   // null: the hook returns null
        const char* reason;
    } cases[] = {
        {dliNotePreLoadLibrary, "lexicon.dll", L"Lexicon.dll", "Lexicon from the install folder"},
        {dliNotePreLoadLibrary, "LEXICON.DLL", L"Lexicon.dll", "the name is compared ignoring case"},
        {dliNotePreLoadLibrary, "Markedit.dll", L"Markedit.dll", "Markedit from the install folder"},
        {dliNotePreLoadLibrary, "alerter.dll", nullptr, "another library takes the ordinary search"},
        {dliNotePreGetProcAddress, "lexicon.dll", nullptr, "only the pre-load notification is answered"},
        {dliStartProcessing, "markedit.dll", nullptr, "only the pre-load notification is answered"},
    };
    for (const auto& c : cases) {
        const HMODULE module = reinterpret_cast<HMODULE>(Hook(c.notification, c.name));
        EXPECT_EQ(ModulePath(module), c.file ? m_folder + c.file : L"(none)") << c.reason;
    }
    EXPECT_EQ(DelayLoadHook(dliNotePreLoadLibrary, nullptr), nullptr) << "no information: nothing done";
}

TEST_F(InstallFolder, HookFallsBackWhenTheLibraryIsNotInstalled)
{
    EXPECT_EQ(Hook(dliNotePreLoadLibrary, "lexicon.dll"), nullptr) << "the install folder lacks the file";
    RegDeleteValueW(m_product, L"Location");
    EXPECT_EQ(Hook(dliNotePreLoadLibrary, "markedit.dll"), nullptr) << "no install folder registered";
}

TEST_F(InstallFolder, DelayImportedCallLoadsTheLibraryThroughTheHook)
{
    Install(L"Markedit.dll");
    EXPECT_EQ(GetModuleHandleW(L"Markedit.dll"), nullptr) << "not loaded before the first call";
    {
        Blob unbound(0);
        EXPECT_EQ(unbound.mroGetCtrl().GetSafeHwnd(), nullptr);
    }
    EXPECT_EQ(ModulePath(GetModuleHandleW(L"Markedit.dll")), m_folder + L"Markedit.dll");
}

}
