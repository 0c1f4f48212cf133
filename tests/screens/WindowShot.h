// Writing what the screen shows of a window to a bitmap file.
#pragma once
#include <windows.h>
#include <string>

// Copies the window's rectangle (frame and caption included) from the screen into a 24-bit bottom-up
// BMP file at `path`; false when the window has no area or a call fails.
bool SaveWindowShot(HWND window, const std::wstring& path);
