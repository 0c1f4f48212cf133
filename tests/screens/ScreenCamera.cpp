// ScreenCamera: a hook on the thread's window procedures finds the dialog, a timer photographs it from the
// screen once its modal loop has shown and painted it.
#include "ScreenCamera.h"
#include <cstdio>
#include <vector>
#include "WindowShot.h"

namespace {
ScreenCamera* g_current = nullptr;
const UINT_PTR ShotTimer = 0x5C4E;
// Long enough for the dialog to be shown and painted by its loop after its initialisation.
const UINT ShotDelayMs = 400;
}

bool ScreenCamera::Take(const std::wstring& name, const std::function<void(ScreenCamera&)>& open)
{
    m_name = name;
    m_taken = false;
    m_scheduled = false;
    g_current = this;
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROCRET, Hook, nullptr, ::GetCurrentThreadId());
    try {
        open(*this);
    } catch (...) {
        std::fprintf(stderr, "%ls: the function that opens it failed\n", name.c_str());
    }
    ::UnhookWindowsHookEx(hook);
    g_current = nullptr;
    return m_taken;
}

void ScreenCamera::Shoot(HWND window)
{
    ::SetWindowPos(window, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW);
    ::SetForegroundWindow(window);  // an active caption, as the user sees it
    ::RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // Whatever the redraw left queued (the frame of the virtual desktop, late child paints) is handled too.
    MSG message;
    for (int round = 0; round < 5; ++round) {
        while (::PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            ::TranslateMessage(&message);
            ::DispatchMessageW(&message);
        }
        ::Sleep(20);
    }
    ::GdiFlush();
    const std::wstring path = m_folder + L"\\" + m_name + L".bmp";
    m_taken = SaveWindowShot(window, path);
    if (!m_taken)
        std::fprintf(stderr, "%ls: the picture could not be written (%lu)\n", path.c_str(), ::GetLastError());
}

LRESULT CALLBACK ScreenCamera::Hook(int code, WPARAM wParam, LPARAM lParam)
{
    const auto* sent = reinterpret_cast<const CWPRETSTRUCT*>(lParam);
    ScreenCamera* camera = g_current;
    if (code == HC_ACTION && camera && sent->message == WM_INITDIALOG && !camera->m_scheduled &&
        !(::GetWindowLongW(sent->hwnd, GWL_STYLE) & WS_CHILD)) {
        camera->m_scheduled = true;
        ::SetTimer(sent->hwnd, ShotTimer, ShotDelayMs, ShootAndCancel);
    }
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

void CALLBACK ScreenCamera::ShootAndCancel(HWND dialog, UINT, UINT_PTR timer, DWORD)
{
    ::KillTimer(dialog, timer);
    if (g_current)
        g_current->Shoot(dialog);
    ::PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
}
