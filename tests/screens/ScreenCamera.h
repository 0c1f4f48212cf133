// ScreenCamera: photographs one window of this program into <folder>\<name>.bmp, either a window the caller
// hands it or the first dialog that opens while the caller's function runs.
#pragma once
#include <windows.h>
#include <functional>
#include <string>

class ScreenCamera {
public:
    // The folder (a Windows path) that receives the pictures.
    explicit ScreenCamera(std::wstring folder) : m_folder(std::move(folder)) {}
    ScreenCamera(const ScreenCamera&) = delete;
    ScreenCamera& operator=(const ScreenCamera&) = delete;

    // Runs `open` with this camera as the current one. The first top-level dialog that opens on this thread
    // meanwhile is photographed once it has painted, then closed with Cancel (IDCANCEL), which ends the
    // modal loop or the wait that shows it; `open` may instead photograph a window of its own with Shoot.
    // True when the picture `name` was written.
    bool Take(const std::wstring& name, const std::function<void(ScreenCamera&)>& open);

    // Paints the window and everything on it now and writes the picture of its rectangle on the screen.
    void Shoot(HWND window);

private:
    static LRESULT CALLBACK Hook(int code, WPARAM wParam, LPARAM lParam);
    static void CALLBACK ShootAndCancel(HWND dialog, UINT, UINT_PTR timer, DWORD);

    std::wstring m_folder;
    std::wstring m_name;
    bool m_taken = false;
    bool m_scheduled = false;
};
