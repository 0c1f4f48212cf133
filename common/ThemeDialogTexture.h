// The themed dialog background of uxtheme, used only where this Windows offers it.
#pragma once
#include <windows.h>

// Calls uxtheme's EnableThemeDialogTexture(window, flags) (ETDT_ENABLETAB, ETDT_USETABTEXTURE, ...),
// looked up by name in "uxtheme.dll" at run time. False when the library or the function is missing,
// or the call fails; the window then keeps its plain background.
bool EnableThemeDialogTextureIfPresent(HWND window, DWORD flags);
