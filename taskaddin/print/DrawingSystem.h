// DrawingSystem: what the print dialog asks of Windows to choose how it draws: uxtheme's functions and the version.
#pragma once
#include <windows.h>

// The calls through which the size grip and the dialog's background erase choose their way of drawing.
struct DrawingSystem {
    // LoadLibraryW and GetProcAddress, for "UxTheme.dll" and its functions by name; the library loaded is
    // freed with FreeLibrary.
    HMODULE(WINAPI* loadLibrary)(LPCWSTR name);
    FARPROC(WINAPI* procAddress)(HMODULE module, LPCSTR name);
    // The version of Windows, as GetVersionEx reports it (zero when it cannot say).
    OSVERSIONINFOW (*windowsVersion)();
};

// The calls in use: Windows' own unless a test has put others in place.
const DrawingSystem& CurrentDrawingSystem();
// Test seam: the calls of every later grip and erase; null restores Windows' own.
void SetDrawingSystem(const DrawingSystem* system);
