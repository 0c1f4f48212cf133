// PngBitmaps: decoding a PNG resource with the Windows Imaging Component into a bitmap over the button face.
#include "setup/PngBitmaps.h"
#include <initguid.h>
#include <wincodec.h>
#include "ComOwners.h"

namespace {

// The premultiplied pixels laid over an opaque colour.
void OverColor(BYTE* pixels, size_t count, COLORREF color)
{
    // WIC's PBGRA format stores blue first, so the background is laid out as blue, green, red to
    // match pixel[0] to pixel[2].
    const BYTE background[3] = {GetBValue(color), GetGValue(color), GetRValue(color)};
    for (size_t i = 0; i < count; ++i) {
        BYTE* pixel = pixels + i * 4;
        // The colours are already multiplied by alpha, so just the background is scaled, by what
        // alpha leaves over; adding 127 rounds the division. With colour 64, alpha 128 and
        // background 240: clear is 127, (240 * 127 + 127) / 255 is 120, and the result is 184.
        const int clear = 255 - pixel[3];
        for (int c = 0; c < 3; ++c)
            pixel[c] = static_cast<BYTE>(pixel[c] + (background[c] * clear + 127) / 255);
        pixel[3] = 255;
    }
}

HBITMAP Decode(const BYTE* data, DWORD size)
{
    // The ComPtr owners release their objects on every return below.
    ComPtr<IWICImagingFactory> factory;
    // COM must already be initialized on the calling thread, otherwise this fails and the image
    // counts as undecodable.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_PPV_ARGS(&factory))))
        return nullptr;
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT width = 0;
    UINT height = 0;
    // Each step needs the object made by the one before, and || stops at the first failure. The
    // stream reads the caller's memory in place, so data must stay valid until CopyPixels is done.
    // The limit of 1024 a side keeps the pixel buffer at 4 MiB or less.
    if (FAILED(factory->CreateStream(&stream)) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(data), size)) ||
        FAILED(factory->CreateDecoderFromStream(stream.Get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoder)) ||
        FAILED(decoder->GetFrame(0, &frame)) || FAILED(factory->CreateFormatConverter(&converter)) ||
        FAILED(converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr,
                                     0.0, WICBitmapPaletteTypeCustom)) ||
        FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 1024 || height > 1024)
        return nullptr;

    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(info.bmiHeader);
    info.bmiHeader.biWidth = static_cast<LONG>(width);
    info.bmiHeader.biHeight = -static_cast<LONG>(height);  // top-down, as WIC copies the rows
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!bitmap)
        return nullptr;
    // Rows of 32-bit pixels need no padding to reach a DIB's four-byte alignment: 16 pixels take
    // exactly 64 bytes.
    const UINT stride = width * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, static_cast<BYTE*>(bits)))) {
        // Nobody else owns the bitmap yet, so it is deleted here before failing.
        DeleteObject(bitmap);
        return nullptr;
    }
    // The system colour is blended in once, so a later change of the colour scheme does not reach
    // bitmaps already made.
    OverColor(static_cast<BYTE*>(bits), static_cast<size_t>(width) * height, GetSysColor(COLOR_BTNFACE));
    return bitmap;
}

}  // namespace

PngBitmaps::~PngBitmaps()
{
    // Handles given out by Get end here, so no control may still be using them. Null entries stand
    // for images that failed to load.
    for (const auto& entry : m_bitmaps)
        if (entry.second)
            DeleteObject(entry.second);
}

HBITMAP PngBitmaps::Get(HINSTANCE module, int id)
{
    const auto known = m_bitmaps.find(id);
    // The lookup goes by id alone and also returns a remembered null, so a failed image is not
    // tried again.
    if (known != m_bitmaps.end())
        return known->second;
    // Returning before the map is written lets a later call with a real module still load the id.
    if (!module)
        return nullptr;
    HRSRC resource = FindResourceW(module, MAKEINTRESOURCEW(id), L"PNG");
    HGLOBAL loaded = resource ? LoadResource(module, resource) : nullptr;
    const void* data = loaded ? LockResource(loaded) : nullptr;
    HBITMAP bitmap = data ? Decode(static_cast<const BYTE*>(data), SizeofResource(module, resource)) : nullptr;
    m_bitmaps[id] = bitmap;
    return bitmap;
}
