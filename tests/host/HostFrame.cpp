// HostFrame: the frame's window class, its buttons and the hand-over of its messages.
#include "HostFrame.h"
#include <commctrl.h>
#include <algorithm>
#include "WindowBoundary.h"

namespace testhost {

namespace {

// Makes the hidden dialog frame, places its two buttons and routes its messages to the owner. The
// window keeps a pointer to its HostFrame in its user data; FrameProc finds the object through it,
// and OnMessage calls the closer, offers the message to the handler or leaves it to the default
// processing. The constructor, AreaBelow and Fit share the margin and button sizes, so a change to
// these moves the buttons and the area above them together.
const wchar_t FrameClass[] = L"DvTestHostFrame";
const int ButtonWidth = 80;
const int ButtonHeight = 24;
const int FrameWidth = 560;
const int FrameHeight = 420;

} // namespace

void RegisterFrameClass(const wchar_t* name, WNDPROC procedure)
{
    WNDCLASSEXW known = {};
    known.cbSize = sizeof(known);
    // A class name can be registered only once per module, so a later call returns here and the
    // procedure given first stays in force.
    if (GetClassInfoExW(GetModuleHandleW(nullptr), name, &known))
        return;
    INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = procedure;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    // A window class takes a system colour in place of a brush as the colour's index plus 1.
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = name;
    RegisterClassExW(&windowClass);
}

HostFrame::HostFrame(const std::wstring& title, Closer closer, Handler handler)
    : m_closer(std::move(closer)), m_handler(std::move(handler))
{
    RegisterFrameClass(FrameClass, FrameProc);
    m_window = CreateWindowExW(WS_EX_DLGMODALFRAME, FrameClass, title.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                               CW_USEDEFAULT, CW_USEDEFAULT, FrameWidth, FrameHeight, nullptr, nullptr,
                               GetModuleHandleW(nullptr), nullptr);
    // Messages reach the owner only from here on: those of the creation are the default's.
    SetWindowLongPtrW(m_window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    RECT client;
    GetClientRect(m_window, &client);
    const int top = client.bottom - Margin - ButtonHeight;
    // With a client width of 500, OK starts at 500 - 2 * 88 = 324 and Cancel at 412, which leaves
    // one margin between them.
    const int okLeft = client.right - 2 * (Margin + ButtonWidth);
    const int cancelLeft = client.right - Margin - ButtonWidth;
    AddChild(L"BUTTON", L"OK", BS_DEFPUSHBUTTON, IDOK, RECT{okLeft, top, okLeft + ButtonWidth, top + ButtonHeight});
    AddChild(L"BUTTON", L"Cancel", BS_PUSHBUTTON, IDCANCEL,
             RECT{cancelLeft, top, cancelLeft + ButtonWidth, top + ButtonHeight});
}

void HostFrame::Destroy()
{
    if (!m_window)
        return;
    // The member and the window's pointer are cleared before DestroyWindow, so messages sent
    // during destruction get the default processing and a nested call to Destroy finds nothing to
    // do.
    HWND window = m_window;
    m_window = nullptr;
    SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    DestroyWindow(window);
}

HWND HostFrame::AddChild(const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, const RECT& place) const
{
    // For a child window the menu parameter carries the control id, by which GetDlgItem and
    // WM_COMMAND identify it later.
    return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, place.left, place.top,
                           place.right - place.left, place.bottom - place.top, m_window,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

RECT HostFrame::AreaBelow(int top) const
{
    RECT client;
    GetClientRect(m_window, &client);
    // One margin lies below the buttons and one above them: a client height of 400 gives a bottom
    // of 400 - 16 - 24 = 360.
    return RECT{Margin, top, client.right - Margin, client.bottom - 2 * Margin - ButtonHeight};
}

void HostFrame::Fit(int top, SIZE content, HWND stretch)
{
    const RECT area = AreaBelow(top);
    // Only a shortfall counts: content 600 wide in an area of 530 gives 70, and narrower content
    // gives 0.
    const LONG dx = std::max(0L, content.cx - (area.right - area.left));
    const LONG dy = std::max(0L, content.cy - (area.bottom - area.top));
    if (dx == 0 && dy == 0)
        return;
    RECT frame;
    GetWindowRect(m_window, &frame);
    SetWindowPos(m_window, nullptr, 0, 0, frame.right - frame.left + dx, frame.bottom - frame.top + dy,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    for (int id : {IDOK, IDCANCEL}) {
        HWND button = GetDlgItem(m_window, id);
        RECT place;
        GetWindowRect(button, &place);
        // GetWindowRect answers in screen coordinates, while SetWindowPos places a child in its
        // parent's client coordinates.
        MapWindowPoints(HWND_DESKTOP, m_window, reinterpret_cast<POINT*>(&place), 2);
        SetWindowPos(button, nullptr, place.left + dx, place.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    if (stretch) {
        RECT place;
        GetWindowRect(stretch, &place);
        // The height is passed on unchanged, so `stretch` does not grow with dy.
        SetWindowPos(stretch, nullptr, 0, 0, place.right - place.left + dx, place.bottom - place.top,
                     SWP_NOMOVE | SWP_NOZORDER);
    }
}

LRESULT CALLBACK HostFrame::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    auto* frame = reinterpret_cast<HostFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!frame)
        return DefWindowProcW(window, message, wParam, lParam);
    const bool handled = WindowBoundary<bool>(window, true, [&] { return frame->OnMessage(message, wParam, lParam); });
    return handled ? 0 : DefWindowProcW(window, message, wParam, lParam);
}

bool HostFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        m_closer(LOWORD(wParam) == IDOK ? L"OK" : L"Cancel");
        return true;
    }
    // Taking the message keeps DefWindowProcW from destroying the window, so the closer decides
    // when the frame goes.
    if (message == WM_CLOSE) {
        m_closer(L"Cancel");
        return true;
    }
    return m_handler && m_handler(message, wParam, lParam);
}

} // namespace testhost
