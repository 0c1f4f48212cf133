// Pictrel.dll: the vault client's icons and PNG images from its resources, by number or by name.
#include <windows.h>
#include <objidl.h>
#include <gdiplus.h>
#include <memory>
#include <type_traits>
#include "PictrelExports.h"

// Serves icons and bitmaps from the library's own resources to callers that look the exports up by
// name. Three exports decode PNG resources: they go through LoadPng, which starts GDI+ on first
// use, and turn the decoded bitmap into a GDI handle. ghLoadWfIconImpl takes an icon resource
// straight from LoadImageW and does not touch GDI+. Failures come back as null handles, and the
// PNG exports stop C++ exceptions before they reach the caller.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

// GDI+ is started once and stays started while the library is loaded (it must not be shut down
// from DllMain, and callers keep the library loaded for the life of their process).
bool GdiplusReady()
{
    // The initializer runs once even when several threads call, and its result is kept: a failed
    // start is not tried again.
    static const bool ready = [] {
        ULONG_PTR token = 0;
        Gdiplus::GdiplusStartupInput input;
        return Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    }();
    return ready;
}

// The PNG resource decoded, or null.
std::unique_ptr<Gdiplus::Bitmap> LoadPng(const wchar_t* name)
{
    HRSRC found = FindResourceW(ThisModule(), name, L"PNG");
    HGLOBAL loaded = found ? LoadResource(ThisModule(), found) : nullptr;
    const void* bytes = loaded ? LockResource(loaded) : nullptr;
    DWORD size = found ? SizeofResource(ThisModule(), found) : 0;
    // GDI+ is asked for last, so a missing or empty resource does not start it.
    if (!bytes || !size || !GdiplusReady())
        return nullptr;
    // The stream owns a copy: GDI+ may read the image's bytes again after this call.
    HGLOBAL copy = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!copy)
        return nullptr;
    memcpy(GlobalLock(copy), bytes, size);
    GlobalUnlock(copy);
    IStream* stream = nullptr;
    // TRUE hands the memory to the stream, which frees it at its last release; only when no stream
    // was made is it freed here.
    if (FAILED(CreateStreamOnHGlobal(copy, TRUE, &stream))) {
        GlobalFree(copy);
        return nullptr;
    }
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
    // GDI+ holds its own reference to the stream, so this drops only ours and the bytes stay for
    // as long as the bitmap needs them.
    stream->Release();
    if (bitmap && bitmap->GetLastStatus() != Gdiplus::Ok)
        bitmap.reset();
    return bitmap;
}

// The number in the form the resource functions take as a name. Null for 0 and for numbers above
// 65535, which those functions would read as a string pointer.
const wchar_t* NumberName(UINT number)
{
    return IS_INTRESOURCE(number) && number != 0 ? MAKEINTRESOURCEW(number) : nullptr;
}

// The icon is a new one, apart from the bitmap; whoever receives it must pass it to DestroyIcon.
HICON IconOf(Gdiplus::Bitmap& bitmap)
{
    HICON icon = nullptr;
    return bitmap.GetHICON(&icon) == Gdiplus::Ok ? icon : nullptr;
}

int ScreenDpi()
{
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSX) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

extern "C" HICON WINAPI ghLoadWfIconImpl(UINT number, int, UINT loadFlags, int width, int height)
{
    const wchar_t* name = NumberName(number);
    return name ? static_cast<HICON>(LoadImageW(ThisModule(), name, IMAGE_ICON, width, height, loadFlags)) : nullptr;
}

extern "C" HBITMAP WINAPI ghLoadWfPNGImageImpl(UINT number, UINT, int, int)
{
    try {
        const wchar_t* name = NumberName(number);
        std::unique_ptr<Gdiplus::Bitmap> bitmap = name ? LoadPng(name) : nullptr;
        HBITMAP image = nullptr;
        // The HBITMAP is a separate GDI object, so it outlives the decoded bitmap that is freed on
        // return.
        if (bitmap && bitmap->GetHBITMAP(Gdiplus::Color(0, 0, 0, 0), &image) != Gdiplus::Ok)
            image = nullptr;
        return image;
    } catch (...) {
        return nullptr;
    }
}

extern "C" HICON WINAPI ghLoadWfPNGImageIconImpl(UINT number, UINT, int, int)
{
    try {
        const wchar_t* name = NumberName(number);
        std::unique_ptr<Gdiplus::Bitmap> bitmap = name ? LoadPng(name) : nullptr;
        return bitmap ? IconOf(*bitmap) : nullptr;
    } catch (...) {
        return nullptr;
    }
}

extern "C" HICON WINAPI ghLoadWFPngImageIconAsPerDPI(const wchar_t* pngName, int sizeCode)
{
    try {
        std::unique_ptr<Gdiplus::Bitmap> original = pngName && *pngName ? LoadPng(pngName) : nullptr;
        if (!original)
            return nullptr;
        // At 144 dots per inch code 4 gives 32 * 144 / 96 = 48 pixels, and another code gives 24.
        const int edge = MulDiv(sizeCode == 4 ? 32 : 16, ScreenDpi(), 96);
        Gdiplus::Bitmap scaled(edge, edge, PixelFormat32bppARGB);
        Gdiplus::Graphics graphics(&scaled);
        graphics.SetInterpolationMode(Gdiplus::InterpolationModeHighQualityBicubic);
        graphics.SetPixelOffsetMode(Gdiplus::PixelOffsetModeHalf);
        if (graphics.DrawImage(original.get(), 0, 0, edge, edge) != Gdiplus::Ok)
            return nullptr;
        return IconOf(scaled);
    } catch (...) {
        return nullptr;
    }
}

// Keeps the definitions and the callers' view in step.
static_assert(std::is_same<decltype(&ghLoadWfIconImpl), PictrelLoadIconFunc>::value, "ghLoadWfIconImpl");
static_assert(std::is_same<decltype(&ghLoadWfPNGImageImpl), PictrelLoadPngImageFunc>::value, "ghLoadWfPNGImageImpl");
static_assert(std::is_same<decltype(&ghLoadWfPNGImageIconImpl), PictrelLoadPngImageIconFunc>::value,
              "ghLoadWfPNGImageIconImpl");
static_assert(std::is_same<decltype(&ghLoadWFPngImageIconAsPerDPI), PictrelLoadPngIconForDpiFunc>::value,
              "ghLoadWFPngImageIconAsPerDPI");
