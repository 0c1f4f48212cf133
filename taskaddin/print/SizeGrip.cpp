// SizeGrip: creation with the theme's gripper size, the sizing hit test and the three ways of painting.
#include "print/SizeGrip.h"
#include <uxtheme.h>
#include "print/DrawingSystem.h"

namespace {

// Draws a sizing grip in the corner of a dialog and turns a press on it into sizing the dialog
// itself. Create makes a plain static control and subclasses it, then TakeThemeSize picks the
// classic look or enlarges the grip to the theme's gripper. Paint tries the classic lines, then
// the theme, then drawn dots. The theme functions are looked up by name at each use, so the grip
// also works where UxTheme.dll is missing.
const int GripperPart = 3;  // SP_GRIPPER of the "STATUS" class
const COLORREF ClassicShadow = RGB(0xAC, 0xA8, 0x99);
const COLORREF DrawnShadow = RGB(0xB8, 0xB5, 0xA1);

using OpenThemeDataFunc = HTHEME(WINAPI*)(HWND, LPCWSTR);
using CloseThemeDataFunc = HRESULT(WINAPI*)(HTHEME);
using GetThemePartSizeFunc = HRESULT(WINAPI*)(HTHEME, HDC, int, int, LPCRECT, THEMESIZE, SIZE*);
using DrawThemeBackgroundFunc = HRESULT(WINAPI*)(HTHEME, HDC, int, int, LPCRECT, LPCRECT);

// Windows 2000 and earlier draw the classic lines; later versions without a theme draw dots.
bool IsBeforeXp()
{
    const OSVERSIONINFOW version = CurrentDrawingSystem().windowsVersion();
    // Version 5.0 gives true, 5.1 and 6.0 give false, and a platform other than NT gives false
    // whatever its version.
    return version.dwPlatformId == VER_PLATFORM_WIN32_NT &&
           (version.dwMajorVersion < 5 || (version.dwMajorVersion == 5 && version.dwMinorVersion < 1));
}

void Line(HDC dc, COLORREF colour, int x0, int y0, int x1, int y1)
{
    HPEN pen = ::CreatePen(PS_SOLID, 1, colour);
    // The old pen is selected back before the new one is deleted, since a pen still selected into
    // a device context must not be deleted.
    HGDIOBJ old = ::SelectObject(dc, pen);
    ::MoveToEx(dc, x0, y0, nullptr);
    ::LineTo(dc, x1, y1);
    ::SelectObject(dc, old);
    ::DeleteObject(pen);
}

void Square(HDC dc, COLORREF colour, int x, int y, int size)
{
    HBRUSH brush = ::CreateSolidBrush(colour);
    // FillRect leaves out the right and bottom edges, so a size of 2 fills exactly 2 by 2 pixels.
    const RECT square = {x, y, x + size, y + size};
    ::FillRect(dc, &square, brush);
    ::DeleteObject(brush);
}

}  // namespace

SizeGrip::~SizeGrip()
{
    if (m_uxtheme)
        ::FreeLibrary(m_uxtheme);
}

void* SizeGrip::ThemeFunction(const char* name)
{
    // The flag is set even when the load fails, so a missing library is not searched for again at
    // each paint.
    if (!m_uxthemeTried) {
        m_uxthemeTried = true;
        m_uxtheme = CurrentDrawingSystem().loadLibrary(L"UxTheme.dll");
    }
    return m_uxtheme ? reinterpret_cast<void*>(CurrentDrawingSystem().procAddress(m_uxtheme, name)) : nullptr;
}

bool SizeGrip::Create(CWnd& parent, int id)
{
    RECT client;
    ::GetClientRect(parent, &client);
    HWND grip = ::CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS,
                                  client.right - m_width, client.bottom - m_height, m_width, m_height, parent,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), nullptr, nullptr);
    if (!grip || !SubclassDlgItem(id, &parent))
        return false;
    // Runs after the subclassing, because it needs the grip's window handle to open the theme and
    // find the parent.
    TakeThemeSize();
    return true;
}

void SizeGrip::TakeThemeSize()
{
    auto open = reinterpret_cast<OpenThemeDataFunc>(ThemeFunction("OpenThemeData"));
    auto close = reinterpret_cast<CloseThemeDataFunc>(ThemeFunction("CloseThemeData"));
    auto partSize = reinterpret_cast<GetThemePartSizeFunc>(ThemeFunction("GetThemePartSize"));
    if (!open || !close || !partSize) {
        m_classic = IsBeforeXp();
        return;
    }
    m_classic = false;
    HTHEME theme = open(m_hWnd, L"STATUS");
    if (!theme)
        return;
    SIZE size = {};
    if (SUCCEEDED(partSize(theme, nullptr, GripperPart, 0, nullptr, TS_TRUE, &size))) {
        // The grip only ever grows: a themed gripper 16 wide asks for 17, and a larger present
        // width stays.
        if (size.cx + 1 > m_width)
            m_width = size.cx + 1;
        if (size.cy > m_height)
            m_height = size.cy;
    }
    close(theme);
    HWND parent = ::GetParent(m_hWnd);
    RECT client;
    ::GetClientRect(parent, &client);
    // The grip is moved first; the parent is then sent its unchanged client size, so that its
    // WM_SIZE handling runs again with the grip's new size.
    MoveToCorner();
    ::SendMessageW(parent, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
    ::InvalidateRect(parent, nullptr, TRUE);
}

void SizeGrip::MoveToCorner()
{
    RECT client;
    ::GetClientRect(::GetParent(m_hWnd), &client);
    ::SetWindowPos(m_hWnd, HWND_TOP, client.right - m_width, client.bottom - m_height, m_width, m_height,
                   SWP_NOACTIVATE);
}

LRESULT SizeGrip::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_NCHITTEST:
        // The whole window counts as a bottom-right corner, so a left press arrives as
        // WM_NCLBUTTONDOWN with this code.
        return HTBOTTOMRIGHT;
    case WM_NCLBUTTONDOWN:
        // The dialog, not the grip, is sized from its corner.
        if (wParam == HTBOTTOMRIGHT) {
            ::SendMessageW(::GetParent(m_hWnd), WM_SYSCOMMAND, SC_SIZE | WMSZ_BOTTOMRIGHT, lParam);
            return 0;
        }
        return Default();
    case WM_SETCURSOR:
        ::SetCursor(::LoadCursorW(nullptr, IDC_SIZENWSE));
        return TRUE;
    case WM_ERASEBKGND:
        // Reported as done without drawing, because Paint fills the whole client area itself;
        // erasing first would only add flicker.
        return TRUE;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        HDC dc = ::BeginPaint(m_hWnd, &paint);
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        Paint(dc, client);
        ::EndPaint(m_hWnd, &paint);
        return 0;
    }
    case WM_PRINTCLIENT: {
        // Drawing into a given device context, as PrintWindow and the animation of windows ask.
        RECT client;
        ::GetClientRect(m_hWnd, &client);
        // The caller owns this device context, so there is no BeginPaint or EndPaint here.
        Paint(reinterpret_cast<HDC>(wParam), client);
        return 0;
    }
    default:
        return Default();
    }
}

void SizeGrip::Paint(HDC dc, const RECT& client)
{
    ::FillRect(dc, &client, ::GetSysColorBrush(COLOR_BTNFACE));
    const COLORREF highlight = ::GetSysColor(COLOR_BTNHIGHLIGHT);
    COLORREF shadow = ::GetSysColor(COLOR_BTNSHADOW);
    if (m_classic) {
        // Three groups from the bottom-left to the top-right: one highlight line, then two shadow lines.
        const int size = client.right < client.bottom ? client.right : client.bottom;
        // In a client area of 13 by 13 the first line runs from (1, 13) to (13, 1) and the last
        // from (11, 13) to (13, 11). The places 4 and 8 stay empty and separate the groups.
        for (int start : {1, 5, 9}) {
            for (int line = 0; line < 3; ++line) {
                const int x = start + line;
                if (x >= size)
                    break;
                Line(dc, line == 0 ? highlight : shadow, x, client.bottom, client.right, client.bottom - (size - x));
            }
        }
        return;
    }
    if (PaintThemed(dc, client))
        return;
    if (shadow == ClassicShadow)
        shadow = DrawnShadow;
    // Distances from the bottom-right corner, in steps of 4, that form a triangle of three, two
    // and one dots.
    const POINT dots[] = {{5, 13}, {5, 9}, {9, 9}, {5, 5}, {9, 5}, {13, 5}};
    for (const POINT& dot : dots) {
        const int x = client.right - dot.x, y = client.bottom - dot.y;
        Square(dc, highlight, x + 1, y + 1, 2);
        // Drawn after the highlight, so the shadow covers the one pixel where the two squares
        // overlap. At a client size of 20 by 20 the dot {5, 5} has its shadow at 15 and its
        // highlight at 16.
        Square(dc, shadow, x, y, 2);
    }
}

bool SizeGrip::PaintThemed(HDC dc, const RECT& client)
{
    auto open = reinterpret_cast<OpenThemeDataFunc>(ThemeFunction("OpenThemeData"));
    auto close = reinterpret_cast<CloseThemeDataFunc>(ThemeFunction("CloseThemeData"));
    auto draw = reinterpret_cast<DrawThemeBackgroundFunc>(ThemeFunction("DrawThemeBackground"));
    if (!open || !close || !draw)
        return false;
    HTHEME theme = open(m_hWnd, L"STATUS");
    if (!theme)
        return false;
    const RECT part = {client.right - m_width, client.bottom - m_height, client.right, client.bottom};
    // The result is kept until the theme is closed; false makes Paint go on to the dots.
    const bool drawn = SUCCEEDED(draw(theme, dc, GripperPart, 0, &part, nullptr));
    close(theme);
    return drawn;
}
