// Our Pictrel.dll in an install folder of its own: real icons and PNG images through the icon calls,
// the image list of the dialogs, and the path beside the module.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>
#include <commoncontrols.h>
#include <filesystem>
#include <string>
#include "DPIHelperSize.h"
#include "ImageListXP.h"
#include "ModulePath.h"
#include "SavedRegistryValue.h"
#include "VaultIcons.h"

namespace {

struct Pixel {
    int width = 0;
    int height = 0;
    COLORREF centre = CLR_INVALID;
};

// The size and the centre colour of a colour bitmap.
Pixel Inspect(HBITMAP bitmap)
{
    Pixel pixel;
    BITMAP info{};
    if (!GetObjectW(bitmap, sizeof(info), &info))
        return pixel;
    pixel.width = info.bmWidth;
    pixel.height = info.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), info.bmWidth, -info.bmHeight, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> bits(static_cast<size_t>(info.bmWidth) * info.bmHeight);
    HDC screen = GetDC(nullptr);
    if (GetDIBits(screen, bitmap, 0, info.bmHeight, bits.data(), &format, DIB_RGB_COLORS)) {
        DWORD bgra = bits[static_cast<size_t>(info.bmHeight / 2) * info.bmWidth + info.bmWidth / 2];
        pixel.centre = RGB((bgra >> 16) & 0xFF, (bgra >> 8) & 0xFF, bgra & 0xFF);
    }
    ReleaseDC(nullptr, screen);
    return pixel;
}

Pixel Inspect(HICON icon)
{
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return Pixel();
    Pixel pixel = Inspect(info.hbmColor);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    return pixel;
}

// Colours of our Pictrel's images (platform/pictrel/images).
const COLORREF kTask = RGB(20, 120, 200), kVersion = RGB(230, 120, 20), kReferenced = RGB(20, 150, 90),
               kDocument = RGB(60, 60, 200), kState = RGB(200, 40, 40),
               kFolder = RGB(250, 200, 40), kFile = RGB(240, 240, 240), kPart = RGB(40, 170, 60),
               kConfig = RGB(150, 60, 200), kSheet = RGB(250, 250, 150), kAssembly = RGB(20, 160, 160),
               kPath = RGB(100, 100, 200), kCheckMark = RGB(60, 200, 120), kVersionNumber = RGB(230, 150, 90),
               kDateTime = RGB(90, 200, 240), kFileModified = RGB(250, 130, 190), kAllCard = RGB(110, 80, 40);

class PictrelInInstallFolder : public ::testing::Test {
protected:
    void SetUp() override
    {
        static int counter = 0;
        m_folder = std::filesystem::temp_directory_path() /
                   (L"dvtest-client-" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(++counter));
        // The library stays loaded for the life of the process, so its copy is left behind; a folder of
        // the same name comes from an earlier process with the same id.
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        std::filesystem::copy_file(GetPathBesideModule(L"client\\Pictrel.dll").c_str(), m_folder / L"Pictrel.dll");
        m_location.Set(m_folder.wstring());
    }

    ProductLocation m_location;
    std::filesystem::path m_folder;
};

TEST_F(PictrelInInstallFolder, IconsAndImagesFromItsResources)
{
    const int small = ScaledEdge(16), large = ScaledEdge(32);
    struct Case {
        const char* why;
        UINT number;
        int kind;
        UINT flags;
        int width;
        int height;
        int edge;
        COLORREF colour;
    } cases[] = {
        {"a classic icon at its own size", 243, 1, 0x8000, 0, 0, 0, kTask},
        {"a classic icon at 32 x 32, the referenced version", 259, 1, 0x8000, 32, 32, 32, kReferenced},
        {"the tree's document icon", 154, 1, 0, 16, 16, 16, kDocument},
        {"a classic icon at 16 x 16, not shared", 258, 1, 0, 16, 16, 16, kVersion},
        {"the source path's icon at 16 x 16", 122, 1, 0, 16, 16, 16, kPath},
        {"a PNG number as an icon", 436, 1, 0, 16, 16, 32, kState},
        {"a PNG number as an image", 442, 2, 0x8000, 0, 0, 32, kFolder},
        {"a PNG number as an icon, shared flag", 822, 1, 0x8000, 0, 0, 32, kFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        HANDLE image = LoadVaultIcon(c.number, c.kind, c.flags, c.width, c.height);
        ASSERT_NE(image, nullptr);
        Pixel pixel = c.kind == 1 ? Inspect(static_cast<HICON>(image)) : Inspect(static_cast<HBITMAP>(image));
        if (c.kind != 1) {
            EXPECT_EQ(GetObjectType(image), static_cast<DWORD>(OBJ_BITMAP)) << "an image is a bitmap";
        }
        if (c.edge) {
            EXPECT_EQ(pixel.width, c.edge);
            EXPECT_EQ(pixel.height, c.edge);
        }
        EXPECT_EQ(pixel.centre, c.colour);
        if (c.kind == 1)
            DestroyIcon(static_cast<HICON>(image));
        else
            DeleteObject(image);
    }

    // Size code 3: the small edge at the display's scale.
    const struct {
        const wchar_t* name;
        COLORREF colour;
    } named[] = {
        {L"PNG_PART", kPart},
        {L"PNG_CONFIG_SELECTED", kConfig},
        {L"PNG_SHEET", kSheet},
        {L"PNG_ASSEMBLY", kAssembly},
        {L"PNG_CHECK_MARK", kCheckMark},
        {L"PNG_VERSION_NUMBER", kVersionNumber},
        {L"PNG_DATE_TIME", kDateTime},
        {L"PNG_FILE_MODIFIED", kFileModified},
        {L"PNG_ALL_CARD", kAllCard},
    };
    for (const auto& n : named) {
        HICON icon = LoadVaultPngIconForDpi(n.name, 3);
        ASSERT_NE(icon, nullptr) << n.name;
        EXPECT_EQ(Inspect(icon).width, small) << n.name;
        EXPECT_EQ(Inspect(icon).centre, n.colour) << n.name;
        DestroyIcon(icon);
    }
    HICON file = LoadVaultPngIconForDpi(L"PNG_FILE", 4);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(Inspect(file).width, large) << "size code 4: the large edge";
    EXPECT_EQ(Inspect(file).centre, kFile);
    DestroyIcon(file);
    HBITMAP image = LoadVaultPngImage(851, 0);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(Inspect(image).width, 32);
    DeleteObject(image);

    EXPECT_EQ(LoadVaultIcon(12345, 1, 0x8000, 0, 0), nullptr) << "a number without an icon";
    EXPECT_EQ(LoadVaultIcon(700, 1, 0x8000, 0, 0), nullptr) << "a PNG number without an image";
    EXPECT_EQ(LoadVaultIcon(700, 2, 0, 0, 0), nullptr);
    EXPECT_EQ(LoadVaultPngIconForDpi(L"PNG_NOTHING", 3), nullptr);
    EXPECT_EQ(LoadVaultPngIconForDpi(nullptr, 3), nullptr);
}

TEST_F(PictrelInInstallFolder, ImageListXPEmptiesAndDestroysItsList)
{
    IImageList* kept = nullptr;
    {
        ImageListXP list;
        ASSERT_TRUE(list.Create(16, 16, ILC_COLOR32 | ILC_MASK, 1, 1));
        for (UINT number : {243u, 257u, 436u}) {
            HICON icon = static_cast<HICON>(LoadVaultIcon(number, 1, 0, 16, 16));
            ASSERT_NE(icon, nullptr);
            EXPECT_GE(list.Add(icon), 0);
            DestroyIcon(icon);
        }
        EXPECT_EQ(list.GetImageCount(), 3);
        HICON replacement = static_cast<HICON>(LoadVaultIcon(258, 1, 0, 16, 16));
        EXPECT_EQ(list.Replace(1, replacement), 1);
        DestroyIcon(replacement);
        EXPECT_EQ(list.GetImageCount(), 3);
        // A reference of our own keeps the list's object alive to look at after the destructor (the
        // common controls of version 6 make each list a COM object; their import library lacks the call).
        using QueryFunc = HRESULT(WINAPI*)(HIMAGELIST, REFIID, void**);
        auto query = reinterpret_cast<QueryFunc>(
            reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"comctl32.dll"), "HIMAGELIST_QueryInterface")));
        ASSERT_NE(query, nullptr);
        const IID imageList = {0x46EB5926, 0x582E, 0x4017, {0x9F, 0xDF, 0xE8, 0x99, 0x8D, 0xAA, 0x09, 0x50}};
        ASSERT_EQ(query(list, imageList, reinterpret_cast<void**>(&kept)), S_OK);
    }
    int count = -1;
    EXPECT_EQ(kept->GetImageCount(&count), S_OK);
    EXPECT_EQ(count, 0) << "every image was removed";
    EXPECT_EQ(kept->Release(), 0u) << "the list's own reference is gone";
}

TEST(ModulePath, PathBesideTheModule)
{
    wchar_t program[MAX_PATH];
    GetModuleFileNameW(nullptr, program, MAX_PATH);
    std::wstring folder(program);
    folder.erase(folder.find_last_of(L'\\') + 1);
    EXPECT_EQ(std::wstring(GetPathBesideModule(L"Pictrel.dll").c_str()), folder + L"Pictrel.dll");
    EXPECT_EQ(std::wstring(GetPathBesideModule(L"").c_str()), folder);
}

}  // namespace
