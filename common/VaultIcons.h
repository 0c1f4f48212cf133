// The vault client's icons through its icon library Pictrel.dll, loaded by path at first use.
#pragma once
#include <windows.h>
#include "Str.h"

// Pictrel's path: the machine product key's "Location" with a backslash appended when missing, then
// "Pictrel.dll"; the bare file name when there is no location (an unreadable value, or one longer than
// 259 characters, counts as none). The bare name is looked for in the program's folder and the system
// folders (the platform's safe search, without the current folder and PATH).
Str GetIconLibraryPath();

// An icon of the icon library: numbers 400 to 950 are PNG images and give LoadVaultPngImageIcon (kind 1)
// or LoadVaultPngImage (any other kind); every other number "ghLoadWfIconImpl" with all five
// arguments. So the result is an HICON, or an HBITMAP for a PNG number of a kind other than 1; null
// when the library or the image is missing. The caller owns the handle.
HANDLE LoadVaultIcon(UINT number, int kind, UINT loadFlags, int width, int height);
// The PNG image of the number as a bitmap ("ghLoadWfPNGImageImpl"), or null.
HBITMAP LoadVaultPngImage(UINT number, UINT loadFlags);
// The PNG image of the number as an icon ("ghLoadWfPNGImageIconImpl"), or null.
HICON LoadVaultPngImageIcon(UINT number, UINT loadFlags);
// The named PNG image as an icon of the size code ("ghLoadWFPngImageIconAsPerDPI"), or null.
HICON LoadVaultPngIconForDpi(const wchar_t* pngName, int sizeCode);
