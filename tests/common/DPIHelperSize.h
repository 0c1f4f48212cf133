// The display's scale as the icon library applies it to its size codes.
#pragma once
#include <windows.h>

inline int ScaledEdge(int pixels)
{
    HDC screen = GetDC(nullptr);
    int dpi = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    return MulDiv(pixels, dpi, 96);
}
