// The simulated application's main window and its frame object.
#include "SimFrame.h"
#include "SimCad.h"
#include "SimControl.h"

namespace {

LRESULT CALLBACK MainWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_CLOSE)
        return 0;   // the application ends only through QuitApplication
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace

HWND CreateMainWindow(HINSTANCE instance)
{
    WNDCLASSW windowClass = {};
    windowClass.lpfnWndProc = MainWindowProc;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = L"DravexaFrame";
    RegisterClassW(&windowClass);
    HWND window = CreateWindowExW(0, L"DravexaFrame", SIMCAD_FRAME_TITLE, WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                  CW_USEDEFAULT, 640, 400, nullptr, nullptr, instance, nullptr);
    if (window)
        ShowWindow(window, SW_SHOWDEFAULT);   // the show state of the process's start-up information
    return window;
}

STDMETHODIMP SimFrame::FrameWindowHandle(LONG* handle)
{
    if (!handle)
        return E_POINTER;
    *handle = static_cast<LONG>(reinterpret_cast<LONG_PTR>(m_window));
    return EnterCall(L"FrameWindowHandle");
}
