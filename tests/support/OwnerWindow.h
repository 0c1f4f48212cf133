// OwnerWindow: a hidden window that owns what an action run shows and hands to the host, as the host's
// main window would.
#pragma once
#include <windows.h>

class OwnerWindow {
public:
    OwnerWindow()
        : m_window(CreateWindowExW(0, L"STATIC", L"Owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr))
    {
    }
    ~OwnerWindow()
    {
        if (m_window)
            DestroyWindow(m_window);
    }
    OwnerWindow(const OwnerWindow&) = delete;
    OwnerWindow& operator=(const OwnerWindow&) = delete;
    HWND Get() const { return m_window; }

private:
    HWND m_window;
};
