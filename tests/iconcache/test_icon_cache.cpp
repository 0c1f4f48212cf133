// IconCache with our Pictrel.dll beside the program: vault icons and their overlays, and file icons through
// test classes of the prefix's HKEY_CLASSES_ROOT (default icons, a class identifier, "%1", an icon handler).
#include <gtest/gtest.h>
#include <windows.h>
#include <shlobj.h>
#include <filesystem>
#include <string>
#include <thread>
#include "DPIHelper.h"
#include "IconCache.h"
#include "IconHandlerTest.h"
#include "IconPixels.h"
#include "SavedRegistryValue.h"

namespace fs = std::filesystem;

namespace {

// {7A1C3E95-2B4D-4C6F-9E81-3D5F7A9B1C24}
#define CLASS_ID_ONLY L"{7A1C3E95-2B4D-4C6F-9E81-3D5F7A9B1C24}"

// One registry value below HKEY_CLASSES_ROOT. The text is an owned string because some values are
// put together from paths at run time.
struct ClassValue {
    const wchar_t* key;
    const wchar_t* name;  // null: the default value
    std::wstring value;
};

// The test classes, made for the test program and removed after it.
class TestClasses {
public:
    TestClasses() : m_cadExtension(HKEY_CLASSES_ROOT, L".prt", L"")
    {
        const std::wstring icons = TestFile(L"DvIcons.dll");
        // Most rows form a chain from extension to class to icon source. For ".dvticlib" the class
        // is DvTest.LibIcon, whose DefaultIcon ends in ",1", the library's second icon.
        // DvTest.OwnIcon gets no default value, so its files have no type name of their own. Both
        // handler classes also have a DefaultIcon with another colour than the handler's icons,
        // which shows which source was used.
        const ClassValue values[] = {
            {L".dvticlib", nullptr, L"DvTest.LibIcon"},
            {L"DvTest.LibIcon", nullptr, L"Library icon file"},
            {L"DvTest.LibIcon\\DefaultIcon", nullptr, icons + L",1"},
            {L".dvticself", nullptr, L"DvTest.OwnIcon"},
            {L"DvTest.OwnIcon\\DefaultIcon", nullptr, L"%1"},
            {L".dvticclsid", nullptr, L"DvTest.ClsidIcon"},
            {L"DvTest.ClsidIcon", nullptr, L"Class icon file"},
            {L"DvTest.ClsidIcon\\CLSID", nullptr, CLASS_ID_ONLY},
            {L"CLSID\\" CLASS_ID_ONLY L"\\DefaultIcon", nullptr, L"\"" + icons + L"\",0"},
            {L".dvtichandler", nullptr, L"DvTest.HandlerIcon"},
            {L"DvTest.HandlerIcon", nullptr, L"Handled file"},
            {L"DvTest.HandlerIcon\\shellex\\IconHandler", nullptr, TEST_ICON_HANDLER_ID},
            {L"DvTest.HandlerIcon\\DefaultIcon", nullptr, icons + L",0"},
            {L"CLSID\\" TEST_ICON_HANDLER_ID L"\\InProcServer32", nullptr, TestFile(L"IconHandlerTest.dll")},
            {L"CLSID\\" TEST_ICON_HANDLER_ID L"\\InProcServer32", L"ThreadingModel", L"Both"},
            {L"DvTest.CadPart", nullptr, L"Part"},
            {L"DvTest.CadPart\\shellex\\IconHandler", nullptr, TEST_ICON_HANDLER_ID},
            {L"DvTest.CadPart\\DefaultIcon", nullptr, icons + L",0"},
        };
        for (const ClassValue& v : values) {
            HKEY key = nullptr;
            // Creates missing parent keys too and opens a key that exists, so "DvTest.OwnIcon"
            // needs no row of its own and the two InProcServer32 rows fill the same key.
            EXPECT_EQ(RegCreateKeyExW(HKEY_CLASSES_ROOT, v.key, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                      ERROR_SUCCESS);
            // The size is in bytes and includes the terminator: "Part" is stored as (4 + 1) * 2 =
            // 10 bytes.
            RegSetValueExW(key, v.name, 0, REG_SZ, reinterpret_cast<const BYTE*>(v.value.c_str()),
                           static_cast<DWORD>((v.value.size() + 1) * sizeof(wchar_t)));
            RegCloseKey(key);
        }
        // The .prt extension is set through the member instead of the table, and the destructor's
        // list leaves it out, so the extension's key is not deleted with the test classes.
        m_cadExtension.Set(L"DvTest.CadPart");
    }
    ~TestClasses()
    {
        // Each entry goes with its subkeys, so only top keys are listed, and below CLSID only the
        // two test identifiers. A new class in the constructor's table needs its top key here as
        // well.
        for (const wchar_t* key : {L".dvticlib", L"DvTest.LibIcon", L".dvticself", L"DvTest.OwnIcon", L".dvticclsid",
                                   L"DvTest.ClsidIcon", L"CLSID\\" CLASS_ID_ONLY, L".dvtichandler", L"DvTest.HandlerIcon",
                                   L"CLSID\\" TEST_ICON_HANDLER_ID, L"DvTest.CadPart"})
            RegDeleteTreeW(HKEY_CLASSES_ROOT, key);
    }

private:
    SavedRegistryValue m_cadExtension;
};

// Registry classes and sample files are made once for the suite, while COM and the record of the
// handler's last file are set up afresh for each test.
class IconCacheTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        s_classes = new TestClasses;
        // The process id in the name keeps test programs that run at the same time out of each
        // other's files.
        s_folder = fs::temp_directory_path() / (L"dvtest-icons-" + std::to_wstring(GetCurrentProcessId()));
        // Process ids are reused, so an old folder of this name may exist, and copy_file further
        // down throws when its target is already there.
        fs::remove_all(s_folder);
        fs::create_directories(s_folder / L"my.folder");
        for (const wchar_t* name : {L"a.dvticlib", L"b.dvticlib", L"a.dvticclsid", L"a.dvtichandler", L"self.dvtichandler",
                                    L"empty.dvtichandler", L"a.prt", L"a.dvticnone", L"README", L"my.folder\\README"})
            CloseHandle(CreateFileW((s_folder / name).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr));
        // Files that carry their own icons: the first icon of each library.
        fs::copy_file(TestFile(L"DvIcons.dll"), s_folder / L"a.dvticself");
        // A different library than for a.dvticself, so the first icons differ in colour and a
        // mixed-up entry shows.
        fs::copy_file(TestFile(L"IconHandlerTest.dll"), s_folder / L"b.dvticself");
    }
    static void TearDownTestSuite()
    {
        delete s_classes;
        s_classes = nullptr;
        // With an error code remove_all does not throw, so a file still in use cannot break the
        // teardown.
        std::error_code ignored;
        fs::remove_all(s_folder, ignored);
    }
    void SetUp() override
    {
        m_location.Remove();
        // A single-threaded apartment matters here: with a multithreaded one, threads that never
        // initialise COM would count as part of it, and the handler could not report "none".
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        // Passing null deletes the variable, so a file name left by an earlier test cannot be
        // taken for this one's.
        SetEnvironmentVariableW(HANDLER_FILE_VARIABLE, nullptr);
    }
    void TearDown() override { CoUninitialize(); }

    static std::wstring Path(const wchar_t* name) { return (s_folder / name).wstring(); }
    // The expected widths come from the DPI helper instead of fixed pixel numbers.
    static int Small() { return CDPIHelper::get()->getDesiredBitmapImageSz(3); }
    static int Large() { return CDPIHelper::get()->getDesiredBitmapImageSz(4); }
    // An unset variable makes the call return 0 and so reads as an empty string.
    static std::wstring Variable(const wchar_t* name)
    {
        wchar_t value[MAX_PATH] = L"";
        return GetEnvironmentVariableW(name, value, MAX_PATH) ? value : L"";
    }

    // Static because the suite's setup runs without a fixture object, and each test gets a new
    // one.
    static TestClasses* s_classes;
    static fs::path s_folder;
    ProductLocation m_location;
};

TestClasses* IconCacheTest::s_classes = nullptr;
fs::path IconCacheTest::s_folder;

// The extension key of a path as the virtual list gives it: lower case.
std::wstring Key(const std::wstring& path)
{
    size_t dot = path.find_last_of(L'.');
    size_t slash = path.find_last_of(L'\\');
    // The dot counts only after the last backslash: "a.dvticlib" gives "dvticlib", but in
    // "my.folder\README" the dot comes before the slash and the key stays empty.
    std::wstring key = dot == std::wstring::npos || (slash != std::wstring::npos && dot < slash) ? L"" : path.substr(dot + 1);
    // Lowers the text in place. For an empty key the length is 0 and nothing is touched.
    CharLowerBuffW(&key[0], static_cast<DWORD>(key.size()));
    return key;
}

TEST_F(IconCacheTest, VaultIconsComeFromTheLibraryWithTheirOverlays)
{
    IconCache cache;
    // These checks need a fresh cache and must come first, since they pin down exact indexes
    // before other icons are added.
    EXPECT_EQ(cache.GetVaultIcon(127, 0, L"PNG_UNKNOWN", 3), 0) << "the built-ins come first, in their order";
    EXPECT_EQ(cache.GetVaultIcon(314, 0, L"PNG_IGNORE_PREV_STATE_PARAM", 3), 11);
    EXPECT_EQ(cache.GetVaultIcon(121, 0, nullptr, 3), 1) << "a known number keeps its index";

    struct Case {
        const char* why;
        UINT number;
        const wchar_t* pngName;
        COLORREF colour;  // CLR_INVALID: no icon
    } cases[] = {
        {"a built-in by PNG name", 122, L"PNG_FOLDER_GRAY", kFolderColour},
        {"a classic icon resource of the library", 243, nullptr, kTaskColour},
        {"a PNG number", 442, nullptr, kFolderColour},
        {"a number the library has no icon for", 999, nullptr, CLR_INVALID},
        {"a PNG number without an image", 900, nullptr, CLR_INVALID},
        {"the unknown-file icon", 851, L"PNG_UNKNOWN", kUnknownColour},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        int index = cache.GetVaultIcon(c.number, 0, c.pngName, 3);
        if (c.colour == CLR_INVALID) {
            // Without a base icon there is nothing to draw an overlay on, so the rest of the loop
            // is skipped.
            EXPECT_EQ(index, -1);
            continue;
        }
        ASSERT_GE(index, 0);
        for (int size : {Small(), Large()}) {
            // LookOf destroys the icon it is given, so each look needs a GetIcon call of its own.
            IconLook look = LookOf(cache.GetIcon(index, size, nullptr));
            EXPECT_EQ(look.width, size);
            EXPECT_EQ(look.centre, c.colour);
        }
        // Each overlay is an index of its own, drawn over both sizes, and made once.
        int variants[4] = {index};
        for (int overlay = 1; overlay <= 3; ++overlay) {
            variants[overlay] = cache.GetVaultIcon(c.number, overlay, c.pngName, 3);
            // A variant is expected after its base icon, and asking again must return the same
            // index instead of adding another entry.
            ASSERT_GT(variants[overlay], index);
            EXPECT_EQ(cache.GetVaultIcon(c.number, overlay, c.pngName, 3), variants[overlay]);
            for (int size : {Small(), Large()}) {
                IconLook look = LookOf(cache.GetIcon(variants[overlay], size, nullptr));
                EXPECT_EQ(look.width, size);
                EXPECT_EQ(look.centre, kOverlayColour) << "the overlay covers the centre";
            }
        }
        EXPECT_NE(variants[1], variants[2]);
        EXPECT_NE(variants[2], variants[3]);
    }
    // Starts at 0 so that the value checked below must have been written by GetIcon.
    DWORD attributes = 0;
    EXPECT_EQ(cache.GetIcon(10000, Small(), &attributes), nullptr);
    EXPECT_EQ(attributes, 16u) << "an index the cache never gave";
}

TEST_F(IconCacheTest, FileTypesResolveAsTheShellDoes)
{
    // Both markers have a high byte that RGB leaves at zero, so neither can equal a real colour in
    // the table.
    const COLORREF unknown = 0xFE000000;  // the vault's unknown-file icon
    const COLORREF anyIcon = CLR_DEFAULT;
    struct Case {
        const char* why;
        const wchar_t* file;
        COLORREF colour;
        const wchar_t* description;
        DWORD attributes;
        int expected = 0;
    } cases[] = {
        {"a DefaultIcon in a library, by icon index", L"a.dvticlib", kVersionColour, L"Library icon file", 0},
        {"the class identifier's DefaultIcon", L"a.dvticclsid", kTaskColour, L"Class icon file", 0},
        {"'%1': the file's own first icon, a class without a name", L"a.dvticself", kTaskColour, L"DVTICSELF File", 2},
        {"the handler's location with its resource id", L"a.dvtichandler", kPrinterColour, L"Handled file", 0},
        {"the handler extracts the icons itself", L"self.dvtichandler", kVersionColour, L"Handled file",
         GIL_NOTFILENAME | GIL_PERINSTANCE},
        {"the handler names no location: the DefaultIcon", L"empty.dvtichandler", kTaskColour, L"Handled file", 16},
        {"a CAD document's handler is never asked", L"a.prt", kTaskColour, L"Part", 0},
        {"no class: the shell's icon of an empty file", L"a.dvticnone", anyIcon, L"DVTICNONE File", 0},
        {"no extension", L"README", unknown, L"", 0},
        {"the last dot lies in a folder name", L"my.folder\\README", unknown, L"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        SetEnvironmentVariableW(HANDLER_FILE_VARIABLE, nullptr);
        // A new cache for each case, so no entry or class found by an earlier case can answer this
        // one.
        IconCache cache;
        const std::wstring path = Path(c.file);
        // No case expects this text, so a description that GetFileIcon leaves untouched fails the
        // comparison.
        std::wstring description = L"(none)";
        int index = cache.GetFileIcon(Key(path).c_str(), path.c_str(), 0, 0, &description);
        ASSERT_GE(index, 0);
        EXPECT_EQ(description, c.description);
        if (c.colour == unknown) {
            // The index itself is compared: a file without an extension must share the vault's
            // entry, not get a copy that looks alike.
            EXPECT_EQ(index, cache.GetVaultIcon(851, 0, L"PNG_UNKNOWN", 3));
            continue;
        }
        // A start value outside the table, so attributes that GetIcon does not write are noticed.
        DWORD attributes = 0xFFFF;
        for (int size : {Small(), Large()}) {
            IconLook look = LookOf(cache.GetIcon(index, size, &attributes));
            EXPECT_EQ(look.width, size);
            // The shell's own icon may look different from system to system, so only its size is
            // checked.
            if (c.colour != anyIcon) {
                EXPECT_EQ(look.centre, c.colour);
            }
        }
        EXPECT_EQ(attributes, c.attributes);
        if (std::wstring(c.file) == L"a.prt") {
            // The handler writes this variable whenever it is asked for a location, and it was
            // cleared above. Still empty means that the DefaultIcon was used without asking the
            // handler.
            EXPECT_EQ(Variable(HANDLER_FILE_VARIABLE), L"");
        }
        // Runs after GetFileIcon on purpose, as the lookup should now find the entry by key and
        // path in the same view.
        EXPECT_EQ(cache.FindFileIcon(Key(path).c_str(), path.c_str(), 0), index) << "the cache holds it now";
    }
}

// The steps build on one cache, and later checks rely on the indexes and on the views filled
// earlier, so their order matters.
TEST_F(IconCacheTest, EntriesArePerTypeOrPerFileAndSharedBetweenViews)
{
    IconCache cache;
    // Gives the index for a file of the test folder, with its key worked out from the path. The
    // overlay defaults to 0, the plain icon.
    auto icon = [&](const wchar_t* file, int view, int overlay = 0) {
        const std::wstring path = Path(file);
        return cache.GetFileIcon(Key(path).c_str(), path.c_str(), overlay, view, nullptr);
    };
    const int ownA = icon(L"a.dvticself", 0);
    const int ownB = icon(L"b.dvticself", 0);
    EXPECT_NE(ownA, ownB) << "'%1' gives every file an entry of its own";
    EXPECT_EQ(LookOf(cache.GetIcon(ownA, Small(), nullptr)).centre, kTaskColour);
    // b.dvticself is a copy of the handler's library, so its first icon has another colour than
    // that of a.dvticself.
    EXPECT_EQ(LookOf(cache.GetIcon(ownB, Small(), nullptr)).centre, kPrinterColour);
    EXPECT_EQ(icon(L"a.dvticself", 0), ownA) << "the file's entry is kept in the view";

    const int typeA = icon(L"a.dvticlib", 0);
    EXPECT_EQ(icon(L"b.dvticlib", 0), typeA) << "two files of an ordinary type share one entry";
    // View 3 has not been used before, so the index can only match if the type's entry is shared
    // between views.
    EXPECT_EQ(icon(L"b.dvticlib", 3), typeA) << "in every view";

    std::wstring description;
    const std::wstring path = Path(L"a.dvticself");
    // View 1 sees this path for the first time here. It should get the index made in view 0 and
    // still fill in the description.
    EXPECT_EQ(cache.GetFileIcon(L"dvticself", path.c_str(), 0, 1, &description), ownA)
        << "another view shares the file's entry";
    EXPECT_EQ(description, L"DVTICSELF File");
    // The key "none" belongs to no test type, so only the path remembered for view 1 can lead to
    // this entry.
    EXPECT_EQ(cache.FindFileIcon(L"none", path.c_str(), 1), ownA) << "the sharing view holds the path";

    const int linked = icon(L"a.dvticself", 1, 2);
    EXPECT_GT(linked, ownB);
    // The variant was made through view 1 and is asked for through view 0, so a variant kept per
    // view would get a different index.
    EXPECT_EQ(icon(L"a.dvticself", 0, 2), linked) << "the variant belongs to the shared entry";
    IconLook look = LookOf(cache.GetIcon(linked, Large(), nullptr));
    EXPECT_EQ(look.width, Large());
    EXPECT_EQ(look.centre, kOverlayColour);
    DWORD attributes = 0;
    // The look is not needed here; the call only destroys the icon that GetIcon returned.
    LookOf(cache.GetIcon(linked, Small(), &attributes));
    EXPECT_EQ(attributes, 2u) << "the variant carries the entry's attributes";

    const int unknown = icon(L"README", 0);
    // Overlay 1 on README must give the same index as overlay 1 on the vault's unknown-file icon,
    // so no separate variant is made for the file.
    EXPECT_EQ(icon(L"README", 0, 1), cache.GetVaultIcon(851, 1, L"PNG_UNKNOWN", 3))
        << "a file without an icon takes the unknown-file icon's variants";
    EXPECT_EQ(unknown, cache.GetVaultIcon(851, 0, L"PNG_UNKNOWN", 3));
}

TEST_F(IconCacheTest, AHandlerWithoutComIsLoadedByItsPathAndTheCurrentFolderStays)
{
    // Taken before any handler is loaded, as the value that both the load and the time after it
    // are compared with.
    const std::wstring current = fs::current_path().wstring();
    struct Case {
        const char* why;
        bool com;
        const wchar_t* apartment;
    } cases[] = {{"on a thread without COM: loaded by hand", false, L"none"}, {"created through COM", true, L"com"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        // The library writes the folder only while it is being loaded and the apartment when its
        // class object is requested, so both are cleared to keep one case's values out of the
        // next.
        SetEnvironmentVariableW(HANDLER_FOLDER_VARIABLE, nullptr);
        SetEnvironmentVariableW(HANDLER_APARTMENT_VARIABLE, nullptr);
        IconCache cache;
        int index = -1;
        // The test's own thread already has COM from SetUp, so a new thread is needed to have
        // none. Joining at once makes index ready to read and keeps the captured references valid.
        std::thread([&] {
            if (c.com)
                CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
            const std::wstring path = Path(L"a.dvtichandler");
            index = cache.GetFileIcon(L"dvtichandler", path.c_str(), 0, 0, nullptr);
            // Balances the initialisation above, and only in the case that made it.
            if (c.com)
                CoUninitialize();
        }).join();
        ASSERT_GE(index, 0);
        // The icon is fetched on the test's thread, after the thread that resolved the file has
        // ended, so the entry must not depend on that thread.
        EXPECT_EQ(LookOf(cache.GetIcon(index, Small(), nullptr)).centre, kPrinterColour);
        // The handler's own report tells the two ways apart: "none" proves that the class object
        // was requested without COM, "com" that an apartment was there.
        EXPECT_EQ(Variable(HANDLER_APARTMENT_VARIABLE), c.apartment);
        // The folder is checked only for loading by hand; how COM loads the library is not the
        // cache's doing.
        if (!c.com) {
            EXPECT_EQ(fs::path(Variable(HANDLER_FOLDER_VARIABLE)), fs::path(current))
                << "the handler was loaded without making its folder current";
        }
        // Checked in both cases, because a changed current folder would affect every relative path
        // in the process.
        EXPECT_EQ(fs::current_path(), fs::path(current));
    }
}

}  // namespace
