// SaveWindowShot: a BitBlt from the screen's device context into a DIB section, written out as a BMP file.
#include "WindowShot.h"
#include <cstdio>

namespace {

// The device contexts and the bitmap of one copy, released on every way out.
struct ScreenCopy {
    // The members initialise in declaration order, so the screen context must stay above the
    // memory context that is created from it.
    HDC screen = ::GetDC(nullptr);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = nullptr;
    HGDIOBJ previous = nullptr;
    ~ScreenCopy()
    {
        // GDI does not delete a bitmap while it is selected into a device context, so the earlier
        // object goes back first. A null `previous` means that nothing was selected yet.
        if (previous)
            ::SelectObject(memory, previous);
        if (bitmap)
            ::DeleteObject(bitmap);
        ::DeleteDC(memory);
        ::ReleaseDC(nullptr, screen);
    }
};

bool WriteBmp(const std::wstring& path, const BITMAPINFOHEADER& header, const void* bits)
{
    BITMAPFILEHEADER file{};
    file.bfType = 0x4D42;  // "BM"
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + header.biSizeImage;
    FILE* out = _wfopen(path.c_str(), L"wb");
    if (!out)
        return false;
    const bool written = std::fwrite(&file, sizeof(file), 1, out) == 1 && std::fwrite(&header, sizeof(header), 1, out) == 1 &&
                         std::fwrite(bits, header.biSizeImage, 1, out) == 1;
    // fclose stands first so that the file is closed even after a failed write. Its own result
    // counts too, since buffered bytes may reach the disk only here.
    return std::fclose(out) == 0 && written;
}

}  // namespace

bool SaveWindowShot(HWND window, const std::wstring& path)
{
    RECT area{};
    if (!::GetWindowRect(window, &area))
        return false;
    const int width = area.right - area.left;
    const int height = area.bottom - area.top;
    if (width <= 0 || height <= 0)
        return false;
    BITMAPINFOHEADER header{};
    header.biSize = sizeof(header);
    header.biWidth = width;
    header.biHeight = height;  // bottom-up, as a BMP file stores its rows
    header.biPlanes = 1;
    header.biBitCount = 24;
    header.biCompression = BI_RGB;
    // Each row is padded to a multiple of 4 bytes. A width of 10 needs 30 bytes: (30 + 3) & ~3
    // gives 32, and with a height of 5 the image takes 160 bytes.
    header.biSizeImage = static_cast<DWORD>(((width * 3 + 3) & ~3) * height);
    ScreenCopy copy;
    if (!copy.screen || !copy.memory)
        return false;
    void* bits = nullptr;
    // The header alone can stand for a BITMAPINFO because a 24-bit BI_RGB image has no colour
    // table. The pixels belong to the bitmap, so `bits` is valid only until `copy` is destroyed.
    copy.bitmap = ::CreateDIBSection(copy.memory, reinterpret_cast<BITMAPINFO*>(&header), DIB_RGB_COLORS, &bits,
                                     nullptr, 0);
    if (!copy.bitmap || !bits)
        return false;
    copy.previous = ::SelectObject(copy.memory, copy.bitmap);
    if (!::BitBlt(copy.memory, 0, 0, width, height, copy.screen, area.left, area.top, SRCCOPY))
        return false;
    ::GdiFlush();
    // GDI may batch drawing calls, so the flush has to come before the pixels are read directly
    // through `bits`.
    return WriteBmp(path, header, bits);
}
