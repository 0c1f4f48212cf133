// What the icon tests read of an icon: its size and the colours of its centre and corner.
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "ModulePath.h"

struct IconLook {
    int width = 0;
    int height = 0;
    COLORREF centre = CLR_INVALID;
    BYTE cornerAlpha = 0xFF;
};

// The look of the icon (destroyed afterwards); an empty look for a null icon.
inline IconLook LookOf(HICON icon)
{
    IconLook look;
    ICONINFO info{};
    if (!icon || !GetIconInfo(icon, &info)) {
        if (icon)
            DestroyIcon(icon);
        return look;
    }
    BITMAP bitmap{};
    GetObjectW(info.hbmColor, sizeof(bitmap), &bitmap);
    look.width = bitmap.bmWidth;
    look.height = bitmap.bmHeight;
    BITMAPINFO format{};
    format.bmiHeader = {sizeof(BITMAPINFOHEADER), look.width, -look.height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    std::vector<DWORD> bits(static_cast<size_t>(look.width) * look.height);
    HDC screen = GetDC(nullptr);
    if (!bits.empty() && GetDIBits(screen, info.hbmColor, 0, look.height, bits.data(), &format, DIB_RGB_COLORS)) {
        DWORD centre = bits[static_cast<size_t>(look.height / 2) * look.width + look.width / 2];
        look.centre = RGB((centre >> 16) & 0xFF, (centre >> 8) & 0xFF, centre & 0xFF);
        look.cornerAlpha = static_cast<BYTE>(bits[0] >> 24);
    }
    ReleaseDC(nullptr, screen);
    DeleteObject(info.hbmColor);
    DeleteObject(info.hbmMask);
    DestroyIcon(icon);
    return look;
}

// Colours of the images (platform/pictrel/images).
const COLORREF kTaskColour = RGB(20, 120, 200), kVersionColour = RGB(230, 120, 20),
               kPrinterColour = RGB(120, 60, 160), kUnknownColour = RGB(128, 128, 128),
               kFolderColour = RGB(250, 200, 40), kOverlayColour = RGB(30, 90, 220);

// A file of the test folder files/ beside this program's folder.
inline std::wstring TestFile(const wchar_t* name)
{
    std::wstring path = GetPathBesideModule(L"..\\files\\").Text() + name;
    wchar_t full[MAX_PATH];
    DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length && length < MAX_PATH ? std::wstring(full) : path;
}
