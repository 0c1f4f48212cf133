// The run-time lookup of uxtheme's EnableThemeDialogTexture.
#include "ThemeDialogTexture.h"

bool EnableThemeDialogTextureIfPresent(HWND window, DWORD flags)
{
    // Loaded once and kept for the process: the themed windows keep using it.
    static const HMODULE uxtheme = ::LoadLibraryW(L"uxtheme.dll");
    if (!uxtheme)
        return false;
    using EnableFunc = HRESULT(WINAPI*)(HWND, DWORD);
    auto enable = reinterpret_cast<EnableFunc>(
        reinterpret_cast<void*>(::GetProcAddress(uxtheme, "EnableThemeDialogTexture")));
    return enable && SUCCEEDED(enable(window, flags));
}
