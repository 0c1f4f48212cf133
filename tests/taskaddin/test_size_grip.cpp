// The print dialog's size grip: its size and way of drawing for each uxtheme and Windows version it meets (the
// themed gripper, the classic lines, the dots), and the sizing corner it answers.
#include <gtest/gtest.h>
#include <windows.h>
#include <uxtheme.h>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>
#include "print/DrawingSystem.h"
#include "print/SizeGrip.h"

namespace {

// Puts fakes behind the size grip's library load, function lookup and Windows version query, and
// checks the size, place and look of the grip for each combination. The grip loads the library,
// looks up the theme functions and calls those it gets; the fakes answer from one global record
// and write their log into it. A test therefore fills the record before it creates the grip and
// reads the log afterwards. To learn how the grip draws, a helper has it paint into a bitmap and
// looks at a few telling pixels.
const int GripId = 0xFFFF;
// A made-up handle that the fakes hand out and compare; nothing reads through it.
const auto FakeTheme = reinterpret_cast<HTHEME>(static_cast<INT_PTR>(0x7E3E));

// A uxtheme offering the functions named, answering with a gripper of `partSize`; and the Windows version.
struct FakeSystem {
    bool library = false;
    std::vector<std::string> offered;
    OSVERSIONINFOW version = {};
    SIZE partSize = {};
    HRESULT drawResult = S_OK;

    // From here on the fields are the log written by the fakes, while those above are the script
    // set by a test.
    std::wstring libraryAsked;
    std::wstring classOpened;
    int opens = 0, closes = 0;
    std::vector<std::string> partSizeAsked;  // "part state kind"
    std::vector<std::string> draws;          // "part state left,top,right,bottom"
};
// One global record, because the fakes are plain functions with fixed signatures and have no
// argument to carry it.
FakeSystem fake;

HMODULE WINAPI FakeLoadLibrary(LPCWSTR name)
{
    fake.libraryAsked = name;
    // The real library, so that the grip's FreeLibrary balances the load.
    return fake.library ? ::LoadLibraryW(L"uxtheme.dll") : nullptr;
}

HTHEME WINAPI FakeOpenThemeData(HWND, LPCWSTR name)
{
    fake.classOpened = name;
    ++fake.opens;
    return FakeTheme;
}

HRESULT WINAPI FakeCloseThemeData(HTHEME theme)
{
    // Adds 1 for the handle given out by FakeOpenThemeData and 0 for another, so closing a wrong
    // handle leaves the count short of the opens.
    fake.closes += theme == FakeTheme;
    return S_OK;
}

HRESULT WINAPI FakeGetThemePartSize(HTHEME, HDC, int part, int state, LPCRECT, THEMESIZE kind, SIZE* size)
{
    fake.partSizeAsked.push_back(std::to_string(part) + " " + std::to_string(state) + " " + std::to_string(kind));
    *size = fake.partSize;
    return S_OK;
}

HRESULT WINAPI FakeDrawThemeBackground(HTHEME, HDC, int part, int state, LPCRECT rect, LPCRECT)
{
    // Logged before the scripted result is returned, so a failed drawing leaves an entry as well.
    // A 21 by 16 grip gives "3 0 0,0,21,16".
    fake.draws.push_back(std::to_string(part) + " " + std::to_string(state) + " " + std::to_string(rect->left) + "," +
                         std::to_string(rect->top) + "," + std::to_string(rect->right) + "," +
                         std::to_string(rect->bottom));
    return fake.drawResult;
}

// A function as GetProcAddress gives it.
template <typename Function>
FARPROC AsProc(Function function)
{
    // The signature is lost here, so the caller has to cast back to the true function type before
    // calling.
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

FARPROC WINAPI FakeProcAddress(HMODULE, LPCSTR name)
{
    const struct {
        const char* name;
        FARPROC function;
    } functions[] = {
        {"OpenThemeData", AsProc(FakeOpenThemeData)},
        {"CloseThemeData", AsProc(FakeCloseThemeData)},
        {"GetThemePartSize", AsProc(FakeGetThemePartSize)},
        {"DrawThemeBackground", AsProc(FakeDrawThemeBackground)},
    };
    // A function must be both offered by the test and known to the table. Otherwise the answer is
    // null, as GetProcAddress gives for a missing export.
    const bool isOffered = std::find(fake.offered.begin(), fake.offered.end(), name) != fake.offered.end();
    for (const auto& function : functions)
        if (isOffered && std::strcmp(name, function.name) == 0)
            return function.function;
    return nullptr;
}

OSVERSIONINFOW FakeVersion()
{
    return fake.version;
}

const DrawingSystem FakeDrawingSystem = {FakeLoadLibrary, FakeProcAddress, FakeVersion};

OSVERSIONINFOW Version(DWORD platform, DWORD major, DWORD minor)
{
    OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof(version);
    version.dwPlatformId = platform;
    version.dwMajorVersion = major;
    version.dwMinorVersion = minor;
    return version;
}

// The parent of the grip: a plain window that keeps the size messages it gets.
std::vector<LPARAM> sizesReceived;

LRESULT CALLBACK ParentProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // WM_SIZE packs the client width into the low word and the height into the high word, the form
    // that MAKELPARAM builds for the later comparison.
    if (message == WM_SIZE)
        sizesReceived.push_back(lParam);
    return DefWindowProcW(window, message, wParam, lParam);
}

HWND CreateParent()
{
    // The static initialiser registers the class on the first call alone; registering the same
    // name again in this process would fail.
    static const ATOM windowClass = [] {
        WNDCLASSW info = {};
        info.lpfnWndProc = ParentProc;
        info.hInstance = GetModuleHandleW(nullptr);
        info.lpszClassName = L"SizeGripTestParent";
        return RegisterClassW(&info);
    }();
    // Without WS_VISIBLE the window stays hidden, which is why the drawing is fetched through
    // WM_PRINTCLIENT and not read from the screen.
    return CreateWindowExW(0, MAKEINTATOM(windowClass), L"", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, nullptr, nullptr,
                           GetModuleHandleW(nullptr), nullptr);
}

// What the grip drew into a bitmap of its size: "theme" when the theme's gripper was drawn, else "lines" or
// "dots" by the pixels that only that way of drawing marks.
std::string Drawn(HWND grip)
{
    RECT client;
    GetClientRect(grip, &client);
    // Lets the helper tell a theme drawing made for this call from earlier entries in the log.
    const size_t drawsBefore = fake.draws.size();
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    // Made from the screen's context, since a new memory context holds a monochrome bitmap and one
    // compatible with it would have no colours to compare.
    HBITMAP bitmap = CreateCompatibleBitmap(screen, client.right, client.bottom);
    ReleaseDC(nullptr, screen);
    HGDIOBJ old = SelectObject(dc, bitmap);
    SendMessageW(grip, WM_PRINTCLIENT, reinterpret_cast<WPARAM>(dc), PRF_CLIENT);
    // The top left pixel serves as the background colour, as the marks looked for lie toward the
    // bottom and right.
    const COLORREF face = GetPixel(dc, 0, 0);
    const bool line = GetPixel(dc, 2, client.bottom - 1) != face;  // the first highlight line
    // On a 14 by 14 grip this is the pixel (9, 1), on a 21 by 16 one (16, 3).
    const bool dot = GetPixel(dc, client.right - 5, client.bottom - 13) != face;  // the top dot
    // The bitmap has to leave the context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    // The fake theme drawing marks no pixels, so a line or dot found beside it means that the grip
    // drew twice. A failed theme drawing does not count, and the pixels decide.
    if (fake.draws.size() > drawsBefore && SUCCEEDED(fake.drawResult))
        return line || dot ? "theme and more" : "theme";
    return line && dot ? "lines and dots" : line ? "lines" : dot ? "dots" : "nothing";
}

class SizeGripTest : public ::testing::Test {
protected:
    void SetUp() override { SetDrawingSystem(&FakeDrawingSystem); }
    void TearDown() override
    {
        SetDrawingSystem(nullptr);
        fake = FakeSystem{};
    }
};

TEST_F(SizeGripTest, EachSystemGetsItsSizeAndWayOfDrawing)
{
    const std::vector<std::string> all = {"OpenThemeData", "CloseThemeData", "GetThemePartSize", "DrawThemeBackground"};
    // Without a usable uxtheme, NT 4.0 and 5.0 give lines, while 5.1 and the non-NT system give
    // dots. With one, the part's width grows by one pixel and 14 by 14 is the least size: {20, 16}
    // gives 21 by 16, {13, 13} gives 14 by 14.
    const struct {
        const char* reason;
        bool library;
        std::vector<std::string> offered;
        OSVERSIONINFOW version;
        SIZE partSize;
        HRESULT drawResult;
        SIZE grip;
        const char* drawn;
    } cases[] = {
        {"no uxtheme on Windows 2000", false, {}, Version(VER_PLATFORM_WIN32_NT, 5, 0), {}, S_OK, {14, 14}, "lines"},
        {"no uxtheme on Windows NT 4", false, {}, Version(VER_PLATFORM_WIN32_NT, 4, 0), {}, S_OK, {14, 14}, "lines"},
        {"no uxtheme on Windows XP", false, {}, Version(VER_PLATFORM_WIN32_NT, 5, 1), {}, S_OK, {14, 14}, "dots"},
        {"no uxtheme on Windows 98, not NT", false, {}, Version(VER_PLATFORM_WIN32_WINDOWS, 4, 10), {}, S_OK, {14, 14},
         "dots"},
        {"a uxtheme without the part size is not usable", true, {"OpenThemeData", "CloseThemeData", "DrawThemeBackground"},
         Version(VER_PLATFORM_WIN32_NT, 5, 0), {20, 16}, S_OK, {14, 14}, "lines"},
        {"the theme's gripper, one pixel wider", true, all, Version(VER_PLATFORM_WIN32_NT, 6, 1), {20, 16}, S_OK,
         {21, 16}, "theme"},
        {"a smaller gripper leaves the grip's size", true, all, Version(VER_PLATFORM_WIN32_NT, 6, 1), {8, 10}, S_OK,
         {14, 14}, "theme"},
        {"usable uxtheme without drawing: dots, even on Windows 2000", true,
         {"OpenThemeData", "CloseThemeData", "GetThemePartSize"}, Version(VER_PLATFORM_WIN32_NT, 5, 0), {20, 16}, S_OK,
         {21, 16}, "dots"},
        {"the gripper cannot be drawn: dots", true, all, Version(VER_PLATFORM_WIN32_NT, 6, 1), {13, 13}, E_FAIL,
         {14, 14}, "dots"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // TearDown runs once for the whole test, so each case has to start from a fresh record by
        // itself.
        fake = FakeSystem{};
        fake.library = c.library;
        fake.offered = c.offered;
        fake.version = c.version;
        fake.partSize = c.partSize;
        fake.drawResult = c.drawResult;
        sizesReceived.clear();
        HWND window = CreateParent();
        ASSERT_TRUE(window);
        {
            // The inner block ends the grip and the parent wrapper before the window is destroyed.
            CWnd parent(window);
            SizeGrip grip;
            ASSERT_TRUE(grip.Create(parent, GripId));
            RECT gripRect, parentClient;
            GetWindowRect(grip, &gripRect);
            // Treats the rectangle as two points and turns screen coordinates into the parent's
            // client coordinates, so it can be compared with the client rectangle.
            MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&gripRect), 2);
            GetClientRect(window, &parentClient);
            EXPECT_EQ(gripRect.right - gripRect.left, c.grip.cx);
            EXPECT_EQ(gripRect.bottom - gripRect.top, c.grip.cy);
            EXPECT_EQ(gripRect.right, parentClient.right) << "in the bottom-right corner";
            EXPECT_EQ(gripRect.bottom, parentClient.bottom);
            EXPECT_EQ(fake.libraryAsked, L"UxTheme.dll");

            EXPECT_EQ(Drawn(grip), c.drawn);
            // The std::string makes this a comparison of the text and not of two pointers.
            const bool themed = c.drawn == std::string("theme");
            // Both conditions are needed: the case lacking GetThemePartSize scripts a part size,
            // yet its theme is not expected to be opened.
            if (c.partSize.cx && fake.opens) {
                EXPECT_EQ(fake.classOpened, L"STATUS");
                EXPECT_EQ(fake.partSizeAsked, std::vector<std::string>{"3 0 " + std::to_string(TS_TRUE)})
                    << "the gripper part at its true size";
                ASSERT_FALSE(sizesReceived.empty()) << "the parent lays itself out for the grip's new size";
                // The size reported is the parent's unchanged client size; the message just makes
                // it lay itself out again.
                EXPECT_EQ(sizesReceived.back(), MAKELPARAM(parentClient.right, parentClient.bottom));
            }
            if (themed) {
                EXPECT_EQ(fake.draws.back(),
                          "3 0 0,0," + std::to_string(c.grip.cx) + "," + std::to_string(c.grip.cy));
            }
            EXPECT_EQ(fake.opens, fake.closes) << "every theme opened is closed";
        }
        DestroyWindow(window);
    }
}

TEST_F(SizeGripTest, TheGripIsTheDialogsSizingCorner)
{
    HWND window = CreateParent();
    CWnd parent(window);
    SizeGrip grip;
    ASSERT_TRUE(grip.Create(parent, GripId));
    RECT rect;
    GetWindowRect(grip, &rect);
    // The right and bottom edges of a window rectangle lie outside the window, hence the minus one
    // for the last pixel. With HTBOTTOMRIGHT as the answer, Windows treats a drag there as sizing
    // by the corner.
    for (POINT point : {POINT{rect.left, rect.top}, POINT{rect.right - 1, rect.bottom - 1}})
        EXPECT_EQ(SendMessageW(grip, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), HTBOTTOMRIGHT);

    SetWindowPos(window, nullptr, 0, 0, 420, 330, SWP_NOMOVE | SWP_NOZORDER);
    // The plain parent does not move its children when its size changes, so the grip has to be
    // told.
    grip.MoveToCorner();
    RECT client;
    GetClientRect(window, &client);
    GetWindowRect(grip, &rect);
    MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
    EXPECT_EQ(rect.right, client.right);
    EXPECT_EQ(rect.bottom, client.bottom);
    DestroyWindow(window);
}

}  // namespace
