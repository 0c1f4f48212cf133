// The four exports of Pictrel.dll, the vault client's icon library, as its callers look them up by name.
#pragma once
#include <windows.h>

// "ghLoadWfIconImpl": the icon resource of the number at width x height (0 x 0: the resource's own
// size), loaded with the LoadImageW flags given; the kind selects nothing. Null when there is none.
using PictrelLoadIconFunc = HICON(WINAPI*)(UINT number, int kind, UINT loadFlags, int width, int height);
// "ghLoadWfPNGImageImpl": the PNG resource of the number as a 32-bit bitmap with alpha, at its own size.
using PictrelLoadPngImageFunc = HBITMAP(WINAPI*)(UINT number, UINT loadFlags, int reserved1, int reserved2);
// "ghLoadWfPNGImageIconImpl": the PNG resource of the number as an icon, at its own size.
using PictrelLoadPngImageIconFunc = HICON(WINAPI*)(UINT number, UINT loadFlags, int reserved1, int reserved2);
// "ghLoadWFPngImageIconAsPerDPI": the named PNG resource as an icon of the size code's edge scaled to the
// display: code 4 32 pixels at 96 dots per inch, every other code 16.
using PictrelLoadPngIconForDpiFunc = HICON(WINAPI*)(const wchar_t* pngName, int sizeCode);
