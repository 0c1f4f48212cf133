// SettingsLight: language, folder kinds, vault keys and date formats against the real registry,
// with the product keys of the prefix set aside for each test.
#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>
#include "SettingsLight.h"

namespace {

// The tests need this path to lie below ProductKeyName: m_user.Remove() is what clears the "0"
// value between table rows, and a language left over from one row would win in the next.
const wchar_t UserSettingsKey[] = L"Software\\Dravex\\Applications\\Quorra Ambrin\\Vaults\\_-Global\\Settings";

#ifdef _WIN64
// Expectations about the 32-bit view as a separate place depend on this. With a single view, a
// write meant for the 32-bit view would land on the same value as the native one and spoil the
// setup.
const bool TwoViews = true;
#else
const bool TwoViews = false; // the i686 tests run in a 32-bit prefix: one registry view
#endif

// One product key tree (a root in one view), moved aside while a test runs and put back after.
class SavedTree {
public:
    // The backup lives below HKEY_CURRENT_USER for every root and view, so backupName must differ
    // between instances that exist together. An older backup of that name is deleted first,
    // because RegCopyTreeW merges into its target and stale values would be restored later.
    SavedTree(HKEY root, REGSAM view, const wchar_t* backupName) : m_root(root), m_view(view)
    {
        m_backupPath = std::wstring(L"Software\\DvTests\\Saved\\") + backupName;
        RegDeleteTreeW(HKEY_CURRENT_USER, m_backupPath.c_str());
        HKEY original = nullptr;
        // If there is no product key in this view, m_saved stays false, and the destructor then
        // only removes what the test wrote.
        if (RegOpenKeyExW(m_root, ProductKeyName, 0, KEY_READ | m_view, &original) == ERROR_SUCCESS) {
            HKEY backup = nullptr;
            RegCreateKeyExW(HKEY_CURRENT_USER, m_backupPath.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &backup,
                            nullptr);
            m_saved = RegCopyTreeW(original, nullptr, backup) == ERROR_SUCCESS;
            RegCloseKey(backup);
            RegCloseKey(original);
        }
        // The test starts without any product key, so a value it does not set itself is truly
        // missing.
        Remove();
    }
    ~SavedTree()
    {
        // Values written by the test must go before the copy back, or they would be merged into
        // the restored tree.
        Remove();
        if (!m_saved)
            return;
        HKEY backup = nullptr;
        HKEY original = nullptr;
        RegOpenKeyExW(HKEY_CURRENT_USER, m_backupPath.c_str(), 0, KEY_READ, &backup);
        // Remove() deleted the product key itself and not just its contents, so it is created
        // again here, in the view it was saved from.
        RegCreateKeyExW(m_root, ProductKeyName, 0, nullptr, 0, KEY_ALL_ACCESS | m_view, nullptr, &original, nullptr);
        RegCopyTreeW(backup, nullptr, original);
        RegCloseKey(original);
        RegCloseKey(backup);
        RegDeleteTreeW(HKEY_CURRENT_USER, m_backupPath.c_str());
    }
    // Tests also call this between table rows. RegDeleteTreeW takes no view flag, so the key is
    // first opened in the right view and emptied through its handle. That call leaves the key
    // itself, which RegDeleteKeyExW then removes; it needs the view again and refuses a key that
    // still has subkeys. A missing key is left alone.
    void Remove()
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(m_root, ProductKeyName, 0, KEY_ALL_ACCESS | m_view, &key) == ERROR_SUCCESS) {
            RegDeleteTreeW(key, nullptr);
            RegCloseKey(key);
            RegDeleteKeyExW(m_root, ProductKeyName, m_view, 0);
        }
    }

private:
    HKEY m_root;
    REGSAM m_view;
    std::wstring m_backupPath;
    bool m_saved = false;
};

// Writes and reads values below the product key the way an installation leaves them.
struct Values {
    // subKey is a full path below the root, not relative to the product key; null stands for the
    // product key itself. Missing parent keys are created on the way, so setting one value also
    // brings the product key into being. A failed ASSERT leaves only this function, and the
    // calling test runs on.
    static void Set(HKEY root, REGSAM view, const wchar_t* subKey, const wchar_t* name, const wchar_t* text)
    {
        std::wstring path = subKey ? subKey : ProductKeyName;
        HKEY key = nullptr;
        ASSERT_EQ(RegCreateKeyExW(root, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS | view, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        // The size is in bytes and includes the terminator: L"DE" gives (2 + 1) * 2 = 6.
        ASSERT_EQ(RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                                 static_cast<DWORD>((wcslen(text) + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
        RegCloseKey(key);
    }
    static bool KeyExists(HKEY root, REGSAM view, const std::wstring& path)
    {
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
            return false;
        RegCloseKey(key);
        return true;
    }
    // The text of a value, or "<absent>".
    static std::wstring Get(HKEY root, REGSAM view, const wchar_t* subKey, const wchar_t* name)
    {
        std::wstring path = subKey ? subKey : ProductKeyName;
        wchar_t data[512] = {};
        // One character of the zeroed buffer is held back, 1022 of 1024 bytes being offered, so
        // the text ends in a null even if the stored data has none.
        DWORD size = sizeof data - sizeof(wchar_t);
        HKEY key = nullptr;
        if (RegOpenKeyExW(root, path.c_str(), 0, KEY_READ | view, &key) != ERROR_SUCCESS)
            return L"<absent>";
        LONG result = RegQueryValueExW(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size);
        RegCloseKey(key);
        return result == ERROR_SUCCESS ? std::wstring(data) : L"<absent>";
    }
};

// View 0 is the process's own view: the 64-bit one in a 64-bit build, the only one in a 32-bit
// prefix. m_machine covers that tree in both cases.
void SetMachine(const wchar_t* name, const wchar_t* text)
{
    Values::Set(HKEY_LOCAL_MACHINE, 0, nullptr, name, text);
}

// GoogleTest builds a new fixture for each test, so the three trees are saved and emptied before
// the body and restored after it.
class SettingsTest : public ::testing::Test {
protected:
    // The refusal is static state of Registry and would outlast the test that set it. TearDown
    // runs even after a failed ASSERT, and before the members below are destroyed.
    void TearDown() override { Registry::SetOpenRefusal(nullptr); }

    SavedTree m_user{HKEY_CURRENT_USER, 0, L"user"};
    // The order of the two machine members matters when there is one view. This one then saves and
    // empties the tree, and m_machine32 finds nothing to save. Members are destroyed in reverse,
    // so m_machine32 clears the test's values first and this one restores last; the other way
    // round, the restored tree would be deleted again.
    SavedTree m_machine{HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, L"machine64"};
    SavedTree m_machine32{HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"machine32"};
};

// A standard user: Windows refuses write access below HKEY_LOCAL_MACHINE.
LONG RefuseMachineWrites(HKEY root, const wchar_t*, REGSAM access)
{
    // Only the two write bits count. KEY_READ is 0x20019 and has neither 0x2 nor 0x4, so it
    // passes; KEY_ALL_ACCESS, 0xF003F, has both and is refused.
    return root == HKEY_LOCAL_MACHINE && (access & (KEY_SET_VALUE | KEY_CREATE_SUB_KEY)) ? ERROR_ACCESS_DENIED
                                                                                         : ERROR_SUCCESS;
}

// Refuses whatever access is asked for, reading included, so the user's key cannot be opened at
// all.
LONG RefuseUserKey(HKEY root, const wchar_t*, REGSAM)
{
    return root == HKEY_CURRENT_USER ? ERROR_ACCESS_DENIED : ERROR_SUCCESS;
}

// Each row checks two effects of GetLanguage: the text it returns and what the user's "0" holds
// after the call. Row three, for example, has "S" at the user and "s" at the machine; both defer,
// the result is GB, and GB replaces the user's "S".
TEST_F(SettingsTest, LanguageFromUserOrMachine)
{
    struct Row {
        const wchar_t* user;      // the user's "0", null for none
        const wchar_t* machine;   // the machine's "DefaultLanguage", null for none
        const wchar_t* expected;
        const wchar_t* userAfter; // the user's "0" afterwards
        const char* reason;
    } rows[] = {
        {L"DE", L"FR", L"DE", L"DE", "the user's own language wins"},
        {L"s", L"FR", L"FR", L"FR", "\"s\" in any case defers to the machine, whose default is copied to the user"},
        {L"S", L"s", L"GB", L"GB", "\"S\" at the machine is English"},
        {nullptr, L"IT", L"IT", L"IT", "a user without a language takes the machine's"},
        {nullptr, nullptr, L"GB", L"<absent>", "nothing anywhere: English, nothing written"},
        {L"", L"FR", L"", L"", "an empty language of the user's own is returned as it is"},
    };
    for (const Row& row : rows) {
        // GetLanguage itself writes to the user's key, so without this the language copied by one
        // row would decide the next.
        m_user.Remove();
        m_machine.Remove();
        if (row.user)
            Values::Set(HKEY_CURRENT_USER, 0, UserSettingsKey, L"0", row.user);
        if (row.machine)
            SetMachine(L"DefaultLanguage", row.machine);
        SettingsLight settings;
        EXPECT_STREQ(settings.GetLanguage(), row.expected) << row.reason;
        EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, UserSettingsKey, L"0"), row.userAfter) << row.reason;
    }
}

// One GetLanguage call resolves the machine's "s" to GB and writes the resolved code, not the "s",
// to the user's "0", the user's "Language" and the machine's own "DefaultLanguage". A default
// already present in the 32-bit view is overwritten too, here NL.
TEST_F(SettingsTest, MachineDefaultCopiedToEveryPlace)
{
    SetMachine(L"DefaultLanguage", L"s");
    // With a single view this would replace the "s" set just above, and the test would start from
    // NL.
    if (TwoViews)
        Values::Set(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"DefaultLanguage", L"NL");
    SettingsLight settings;
    EXPECT_STREQ(settings.GetLanguage(), L"GB");
    EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, UserSettingsKey, L"0"), L"GB");
    EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, nullptr, L"Language"), L"GB");
    EXPECT_EQ(Values::Get(HKEY_LOCAL_MACHINE, 0, nullptr, L"DefaultLanguage"), L"GB");
    if (TwoViews) {
        EXPECT_EQ(Values::Get(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"DefaultLanguage"), L"GB")
            << "the 32-bit view's existing default follows";
    }

    // A 32-bit view without a default of its own gets none.
    if (TwoViews) {
        m_machine32.Remove();
        // The 32-bit product key has to exist for this case. It then shows that a key without a
        // default is left without one, which differs from there being no key to write to.
        Values::Set(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"Location", L"C:\\P32");
        // Removes the GB copied by the first half, so that the second object has to go to the
        // machine's default again and the copying runs once more.
        m_user.Remove();
        SettingsLight again;
        EXPECT_STREQ(again.GetLanguage(), L"GB");
        EXPECT_EQ(Values::Get(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"DefaultLanguage"), L"<absent>");
    }
}

TEST_F(SettingsTest, StandardUserStillGetsMachineLanguage)
{
    SetMachine(L"DefaultLanguage", L"DE");
    if (TwoViews)
        Values::Set(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"DefaultLanguage", L"NL");
    // Set after the machine values are in place. From here on Registry can open the machine's keys
    // for reading only, so the language must be found without asking for write access.
    Registry::SetOpenRefusal(RefuseMachineWrites);
    SettingsLight settings;
    EXPECT_STREQ(settings.GetLanguage(), L"DE") << "read access is enough for the machine's default";
    EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, UserSettingsKey, L"0"), L"DE") << "the user's copy is written";
    EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, nullptr, L"Language"), L"DE");
    if (TwoViews) {
        EXPECT_EQ(Values::Get(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"DefaultLanguage"), L"NL")
            << "the refused machine keys stay as they were";
    }
}

TEST_F(SettingsTest, NoUserKeyMeansEnglishAndNoWrites)
{
    SetMachine(L"DefaultLanguage", L"DE");
    Registry::SetOpenRefusal(RefuseUserKey);
    SettingsLight settings;
    EXPECT_EQ(settings.GetUserKey(), nullptr);
    // The machine's DE is still readable at this point, since only the user's root is refused.
    // Without a user key the result is English all the same.
    EXPECT_STREQ(settings.GetLanguage(), L"GB");
    Registry::SetOpenRefusal(nullptr);
    EXPECT_EQ(Values::Get(HKEY_CURRENT_USER, 0, nullptr, L"Language"), L"<absent>");
    // The same object is used on purpose: it got null before, and must not have kept that as its
    // answer.
    EXPECT_NE(settings.GetUserKey(), nullptr) << "a failed open is tried again on the next call";
}

// Most kinds look for a value of their own first and then build a path from Location or
// SharedLocation. Kind 4 with only D:\Shared gives D:\Shared\LanFiles\, and kind 12 takes the
// parent of that, D:\Shared\. Folders end in a backslash; kind 14 names a file and does not.
// Whatever cannot be found is an empty string.
TEST_F(SettingsTest, FolderKindsFromValuesAndFallbacks)
{
    struct Row {
        unsigned kind;
        // Name and text of the values to write to the machine's product key. An empty list leaves
        // that key missing altogether.
        std::vector<std::pair<const wchar_t*, const wchar_t*>> machine;
        const wchar_t* expected;
        const char* reason;
    } rows[] = {
        {0, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\", "a backslash is appended"},
        {0, {{L"Location", L"C:\\Prog\\"}}, L"C:\\Prog\\", "but not a second one"},
        {0, {{L"Location", L""}}, L"", "an empty value counts as missing"},
        {2, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\", "kind 2 is the install folder"},
        {5, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\", "kind 5, where the outside libraries are loaded from"},
        {1, {{L"SharedLocation", L"D:\\Shared"}}, L"D:\\Shared\\", "the shared location"},
        {4, {{L"LanFileDir", L"E:\\Lan"}, {L"SharedLocation", L"D:\\Shared"}}, L"E:\\Lan\\", "its own value first"},
        {4, {{L"SharedLocation", L"D:\\Shared"}}, L"D:\\Shared\\LanFiles\\", "else below the shared location"},
        {4, {}, L"", "neither: not found, rather than a path relative to the current folder"},
        {6, {{L"InsoBinDir", L"E:\\Inso"}}, L"E:\\Inso\\", "the filter folder's own value"},
        {6, {{L"SharedLocation", L"D:\\Shared\\"}}, L"D:\\Shared\\FileFormats\\InsoBin\\", "filter fallback"},
        {8, {{L"LangDir", L"E:\\L"}, {L"DefaultLanguage", L"DE"}}, L"E:\\L\\DE\\", "language folder value"},
        {8, {{L"Location", L"C:\\Prog"}, {L"DefaultLanguage", L"FR"}}, L"C:\\Prog\\Lang\\FR\\", "below Lang"},
        {10, {{L"DefaultDataDir", L"E:\\Data"}}, L"E:\\Data\\", "default data value"},
        {10, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\Default Data\\", "default data fallback"},
        {11, {{L"DefaultCardDir", L"E:\\Cards"}}, L"E:\\Cards\\", "default card value"},
        {11, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\Default Cards\\", "default card fallback"},
        {12, {{L"LanFileDir", L"E:\\Top\\Lan\\"}}, L"E:\\Top\\", "the parent of the language-file folder"},
        {12, {{L"SharedLocation", L"D:\\Shared"}}, L"D:\\Shared\\", "the parent of the fallback"},
        {13, {{L"DefConfigDir", L"E:\\Conf"}}, L"E:\\Conf\\", "default configurations value"},
        {13, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\Default Configurations\\", "configurations fallback"},
        {14, {{L"Location", L"C:\\Prog"}}, L"C:\\Prog\\Default Configurations\\VaultConfigurations.ini", "ini"},
        {14, {}, L"", "no installation, no ini path"},
        {17, {{L"Location", L"C:\\Prog"}}, L"", "kinds above 16 have no folder"},
        {1000, {{L"Location", L"C:\\Prog"}}, L"", "nor has any larger kind"},
    };
    for (const Row& row : rows) {
        m_machine.Remove();
        // Needed for kind 8, whose path contains the language. Its first row has DE copied to the
        // user, and that copy would win over the FR of the next row and give Lang\DE.
        m_user.Remove();
        for (const auto& value : row.machine)
            SetMachine(value.first, value.second);
        // A found install location is kept by the object, so each row needs a new one to see its
        // own values.
        SettingsLight settings;
        EXPECT_STREQ(settings.GetFolder(row.kind), row.expected) << "kind " << row.kind << ": " << row.reason;
    }
}

// Kinds 0 and 5 share one cached install location. The empty result of the first call is not kept,
// C:\Prog is kept once found, and the later change to C:\Moved shows only in a new object.
TEST_F(SettingsTest, InstallLocationCachedOnlyWhenFound)
{
    SettingsLight settings;
    EXPECT_STREQ(settings.GetFolder(0), L"");
    SetMachine(L"Location", L"C:\\Prog");
    EXPECT_STREQ(settings.GetFolder(0), L"C:\\Prog\\") << "a missing value is looked up again";
    SetMachine(L"Location", L"C:\\Moved");
    EXPECT_STREQ(settings.GetFolder(5), L"C:\\Prog\\") << "a found one stays for the object's life";
    SettingsLight fresh;
    EXPECT_STREQ(fresh.GetFolder(5), L"C:\\Moved\\");
}

TEST_F(SettingsTest, InstallLocationOfEachView)
{
    Values::Set(HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY, nullptr, L"Location", L"C:\\P64");
    if (TwoViews)
        Values::Set(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, nullptr, L"Location", L"C:\\P32");
    SettingsLight settings;
    EXPECT_STREQ(settings.GetFolder(7), L"C:\\P64\\");
    // Kind 7 reads the 64-bit view and kind 16 the 32-bit view. With one view both reach the same
    // value, hence P64 for both there.
    EXPECT_STREQ(settings.GetFolder(16), TwoViews ? L"C:\\P32\\" : L"C:\\P64\\");
    EXPECT_STREQ(settings.GetFolder(0), L"C:\\P64\\") << "the process's own view";
    EXPECT_NE(settings.GetMachineKey32(), nullptr);
    EXPECT_NE(settings.GetMachineKey64(), nullptr);
}

// A scratch folder below the temporary folder, removed with everything in it.
class ScratchFolder {
public:
    // GetTempPathW returns a path ending in a backslash, so the name is appended directly.
    // Anything left under that name is removed first, because tests expect files to be missing
    // until AddFile makes them.
    explicit ScratchFolder(const wchar_t* name)
    {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        m_path = std::wstring(temp) + name;
        Remove();
        CreateDirectoryW(m_path.c_str(), nullptr);
    }
    ~ScratchFolder() { Remove(); }
    const std::wstring& Path() const { return m_path; }
    // Creates the file (and its folders) at a path relative to the scratch folder.
    void AddFile(const std::wstring& relative)
    {
        std::wstring path = m_path;
        size_t start = 0;
        // Makes the folders from the outside in, since CreateDirectoryW creates one level only.
        // For Lang\GB\Browsel.chm the backslashes are at 4 and 7, giving Lang and then Lang\GB. An
        // existing folder just makes the call fail, which is ignored, so a second file may share
        // its parents.
        for (size_t slash; (slash = relative.find(L'\\', start)) != std::wstring::npos; start = slash + 1)
            CreateDirectoryW((path + L"\\" + relative.substr(0, slash)).c_str(), nullptr);
        HANDLE file = CreateFileW((path + L"\\" + relative).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0,
                                  nullptr);
        ASSERT_NE(file, INVALID_HANDLE_VALUE);
        CloseHandle(file);
    }

private:
    void Remove()
    {
        // SHFileOperationW reads pFrom as a list of paths ended by an empty one, so two nulls are
        // needed: this one and the terminator that c_str() supplies.
        std::wstring from = m_path + L'\0';
        SHFILEOPSTRUCTW op = {};
        op.wFunc = FO_DELETE;
        op.pFrom = from.c_str();
        // Without this flag the shell could stop the test run with a confirmation or error dialog.
        op.fFlags = FOF_NO_UI;
        SHFileOperationW(&op);
    }
    std::wstring m_path;
};

TEST_F(SettingsTest, HelpFileFallsBackToEnglish)
{
    ScratchFolder install(L"DvHelp");
    SetMachine(L"Location", install.Path().c_str());
    SetMachine(L"DefaultLanguage", L"DE");
    const std::wstring german = install.Path() + L"\\Lang\\DE\\Browsel.chm";
    const std::wstring english = install.Path() + L"\\Lang\\GB\\Browsel.chm";

    // One object serves all three checks, so the choice between the German and English file has to
    // be made anew on each call and not remembered.
    SettingsLight settings;
    EXPECT_EQ(std::wstring(settings.GetFolder(9)), german) << "neither exists: the language's own path";
    install.AddFile(L"Lang\\GB\\Browsel.chm");
    EXPECT_EQ(std::wstring(settings.GetFolder(9)), english) << "the English file stands in";
    install.AddFile(L"Lang\\DE\\Browsel.chm");
    EXPECT_EQ(std::wstring(settings.GetFolder(9)), german) << "the language's own file wins";
}

TEST_F(SettingsTest, HelpViewerBesideTheProgramFiles)
{
#ifdef _WIN64
    const wchar_t* variable = L"ProgramFiles(x86)";
#else
    const wchar_t* variable = L"ProgramFiles";
#endif
    wchar_t saved[MAX_PATH] = {};
    // The length returned is 0 if the variable does not exist. The last line uses that to delete
    // the variable again instead of leaving it set to an empty text.
    DWORD had = GetEnvironmentVariableW(variable, saved, MAX_PATH);
    ScratchFolder programs(L"DvPrograms");
    // Changes the environment of this process only, which is enough to send the lookup to the
    // scratch folder.
    SetEnvironmentVariableW(variable, programs.Path().c_str());

    SettingsLight settings;
    EXPECT_STREQ(settings.GetFolder(15), L"") << "no viewer installed";
    programs.AddFile(L"Common Files\\Dravex Shared\\dvHelpViewer\\dvHelpViewer.exe");
    EXPECT_EQ(std::wstring(settings.GetFolder(15)),
              programs.Path() + L"\\Common Files\\Dravex Shared\\dvHelpViewer\\dvHelpViewer.exe");
    // A null value deletes the variable. The viewer file still exists, so the empty result comes
    // from the missing variable alone.
    SetEnvironmentVariableW(variable, nullptr);
    EXPECT_STREQ(settings.GetFolder(15), L"") << "no program folder variable";

    SetEnvironmentVariableW(variable, had ? saved : nullptr);
}

TEST_F(SettingsTest, UserDataFolderIsMadeBelowAppData)
{
    SettingsLight settings;
    std::wstring folder = settings.GetFolder(3).Text();
    const std::wstring tail = L"\\DRAVEX\\DRAVEX CORRIN\\";
    // Guards the subtraction below. The sizes are unsigned, so a folder shorter than the 22
    // characters of the tail would wrap to a huge start position and substr would throw.
    ASSERT_GT(folder.size(), tail.size());
    EXPECT_EQ(folder.substr(folder.size() - tail.size()), tail);
    DWORD attributes = GetFileAttributesW(folder.c_str());
    // INVALID_FILE_ATTRIBUTES has all bits set, the directory bit among them, so testing that bit
    // alone would pass for a path that does not exist.
    EXPECT_TRUE(attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY));
}

// Marks a vault key with the place it was made in, so that a test sees which one was opened.
void MakeVaultKey(HKEY root, REGSAM view, const wchar_t* parent, const wchar_t* vault, const wchar_t* value)
{
    std::wstring path = std::wstring(ProductKeyName) + L"\\" + parent + L"\\" + vault;
    Values::Set(root, view, path.c_str(), L"Where", parent);
    if (value)
        Values::Set(root, view, path.c_str(), value, L"1");
}

std::wstring Where(Registry& key)
{
    Str where;
    return key.QueryString(L"Where", where) ? std::wstring(where) : L"<none>";
}

// The mode is 1, 2, 4 or 8, combined with the access flags. Modes are not bits to be added up: 3
// is refused, although 1 and 2 are both valid. With a value name, modes 4 and 8 go on to the
// second place if the first lacks the value.
TEST_F(SettingsTest, VaultKeyModes)
{
    const unsigned Read = SettingsLight::VaultKeyRead;
    struct Row {
        unsigned flags;
        const wchar_t* valueName;
        // The return value and the state of the key are checked separately, since false does not
        // mean that the key is closed. For 8 with "Nowhere", Vaults is opened and lacks the value,
        // then Databases is opened and lacks it too; the call returns false with Databases still
        // open.
        bool found;
        const wchar_t* where;
        const char* reason;
    } rows[] = {
        {1 | Read, nullptr, true, L"Databases", "machine only"},
        {2 | Read, nullptr, true, L"Vaults", "user only"},
        {1 | Read, L"OnlyUser", false, L"Databases", "the value must be there; the key stays open after the test"},
        {4 | Read, L"OnlyUser", true, L"Vaults", "machine first, the value only at the user's"},
        {4 | Read, L"Both", true, L"Databases", "machine first, found there"},
        {8 | Read, L"Both", true, L"Vaults", "user first, found there"},
        {8 | Read, L"OnlyMachine", true, L"Databases", "user first, the value only at the machine's"},
        {8 | Read, L"Nowhere", false, L"Databases", "neither has it: the last key opened stays"},
        {3 | Read, nullptr, false, L"<none>", "not a mode"},
        {0 | Read, nullptr, false, L"<none>", "no mode"},
        {0x10 | Read, nullptr, false, L"<none>", "an unknown mode"},
    };
    // This also creates the machine's product key, which even the user-only mode needs, as
    // VaultKeyCreateAndAccess shows.
    MakeVaultKey(HKEY_LOCAL_MACHINE, 0, L"Databases", L"Vault1", L"OnlyMachine");
    MakeVaultKey(HKEY_LOCAL_MACHINE, 0, L"Databases", L"Vault1", L"Both");
    MakeVaultKey(HKEY_CURRENT_USER, 0, L"Vaults", L"Vault1", L"OnlyUser");
    MakeVaultKey(HKEY_CURRENT_USER, 0, L"Vaults", L"Vault1", L"Both");
    for (const Row& row : rows) {
        SettingsLight settings;
        // A new Registry for each row, so that a key opened by an earlier row cannot answer for
        // one that opened nothing.
        Registry key;
        EXPECT_EQ(settings.OpenVaultKey(L"Vault1", key, row.valueName, false, row.flags), row.found) << row.reason;
        EXPECT_EQ(Where(key), row.where) << row.reason;
    }
    SettingsLight settings;
    Registry key;
    EXPECT_FALSE(settings.OpenVaultKey(L"", key, nullptr, false, 1 | Read)) << "an empty vault name";
    EXPECT_FALSE(settings.OpenVaultKey(nullptr, key, nullptr, false, 1 | Read)) << "no vault name";
    EXPECT_FALSE(settings.OpenVaultKey(L"Vault2", key, nullptr, false, 8 | Read)) << "an unknown vault";
}

TEST_F(SettingsTest, VaultKeyCreateAndAccess)
{
    // The value serves to create the machine's product key, without which no vault key is opened,
    // not even below the user.
    SetMachine(L"Location", L"C:\\Prog");
    SettingsLight settings;
    Registry key;
    ASSERT_TRUE(settings.OpenVaultKey(L"New", key, nullptr, true, 8 | SettingsLight::VaultKeyRead));
    EXPECT_TRUE(Values::KeyExists(HKEY_CURRENT_USER, 0, std::wstring(ProductKeyName) + L"\\Vaults\\New"));
    EXPECT_FALSE(Values::KeyExists(HKEY_LOCAL_MACHINE, 0, std::wstring(ProductKeyName) + L"\\Databases\\New"))
        << "user first without a value name: the machine's vault key is not touched";
    EXPECT_FALSE(key.SetString(L"x", L"1")) << "read access only";

    // The same Registry object is opened again, now on the machine's key, so the write that
    // follows must land in Databases\New and not in the user's vault.
    ASSERT_TRUE(settings.OpenVaultKey(L"New", key, nullptr, true,
                                      1 | SettingsLight::VaultKeyRead | SettingsLight::VaultKeyWrite));
    EXPECT_TRUE(key.SetString(L"x", L"1")) << "write access asked for";
    EXPECT_EQ(Values::Get(HKEY_LOCAL_MACHINE, 0, (std::wstring(ProductKeyName) + L"\\Databases\\New").c_str(),
                          L"x"),
              L"1");

    // Without the machine's product key the user's vault keys are not reached either.
    m_machine.Remove();
    SettingsLight noMachine;
    // Vaults\New still exists below the user from the first step, so the failure is due to the
    // machine's product key and not to a missing vault.
    EXPECT_FALSE(noMachine.OpenVaultKey(L"New", key, nullptr, false, 2 | SettingsLight::VaultKeyRead));
}

TEST_F(SettingsTest, VaultKeyIn32BitView)
{
    // Creates the product key in the native view too, so with two views the second lookup fails
    // for want of the vault and not of the product key.
    SetMachine(L"Location", L"C:\\Prog");
    MakeVaultKey(HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY, L"Databases", L"V32", nullptr);
    const unsigned flags = 1 | SettingsLight::VaultKeyRead;
    SettingsLight settings;
    Registry key;
    EXPECT_TRUE(settings.OpenVaultKey(L"V32", key, nullptr, false, flags | SettingsLight::VaultKeyMachine32));
    EXPECT_EQ(settings.OpenVaultKey(L"V32", key, nullptr, false, flags), !TwoViews)
        << "the native view has it only when it is the 32-bit view";
}

TEST_F(SettingsTest, VaultDateFormat)
{
    SetMachine(L"Location", L"C:\\Prog");
    std::wstring vault = std::wstring(ProductKeyName) + L"\\Vaults\\V";
    HKEY key = nullptr;
    ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, vault.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
              ERROR_SUCCESS);
    // The arrays make a reader that ignores the type stand out. The big-endian bytes taken as
    // little-endian would be 0x03000000, or 50331648, and the text L"3" is also four bytes long
    // and would read as 51. The first four of the eight bytes would give 3.
    const BYTE little[] = {3, 0, 0, 0};
    const BYTE big[] = {0, 0, 0, 3};
    const BYTE eight[] = {3, 0, 0, 0, 0, 0, 0, 0};
    struct Row {
        DWORD type;
        const BYTE* data;
        DWORD size;
        DWORD expected;
        const char* reason;
    } rows[] = {
        {REG_DWORD, little, 4, 3, "a number"},
        {REG_DWORD_BIG_ENDIAN, big, 4, 3, "a big-endian number"},
        {REG_SZ, reinterpret_cast<const BYTE*>(L"3"), 4, 0, "a text is no code"},
        {REG_BINARY, little, 4, 0, "four bytes of another type"},
        {REG_QWORD, eight, 8, 0, "eight bytes"},
        {REG_DWORD, little, 0, 0, "an empty number"},
    };
    for (const Row& row : rows) {
        // Each call replaces both type and data of the same value, so nothing of the previous row
        // remains.
        ASSERT_EQ(RegSetValueExW(key, L"DateFmt", 0, row.type, row.data, row.size), ERROR_SUCCESS);
        EXPECT_EQ(ReadVaultDateFormat(L"V"), row.expected) << row.reason;
    }
    // Removes the last row's empty number, so that the next check meets a vault key without the
    // value, as opposed to one whose value has no data.
    RegDeleteValueW(key, L"DateFmt");
    EXPECT_EQ(ReadVaultDateFormat(L"V"), 0u) << "no value";
    EXPECT_EQ(ReadVaultDateFormat(L"Other"), 0u) << "no vault key";
    RegCloseKey(key);
}

} // namespace
