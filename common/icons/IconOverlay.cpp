// ComposeOverlayIcon: GDI+ over the alpha-repaired base image, else ImageList_Merge.
#include "IconOverlay.h"
#include <objidl.h>
#include <gdiplus.h>
#include <memory>
#include <vector>
#include "GdiplusSession.h"
#include "IconHandle.h"

namespace {

// Draws one image of a list over another and returns the result as a new icon. ComposeOverlayIcon
// chooses the way: a 32-bit base goes through GDI+, where IconPixels reads both icons into memory
// and restores missing alpha before they are blended. Other bases, and a GDI+ attempt that gives
// no icon, go through ImageList_Merge. The GDI+ session belongs to the caller and stays started
// for later calls.
bool BaseHas32Bits(HIMAGELIST list, int slot)
{
    IMAGEINFO info{};
    BITMAP bitmap{};
    // The bitmap in info belongs to the image list, so it is only examined and not deleted.
    return ImageList_GetImageInfo(list, slot, &info) && GetObjectW(info.hbmImage, sizeof(bitmap), &bitmap) &&
           bitmap.bmBitsPixel == 32;
}

// The icon's pixels as top-down 32-bit BGRA rows; with repairAlpha, every pixel that has alpha 0 but that
// the icon's mask marks opaque becomes fully opaque (image lists and icons made from them often carry no
// alpha at all). Empty when the icon cannot be read.
std::vector<DWORD> IconPixels(HICON icon, int& width, int& height, bool repairAlpha)
{
    std::vector<DWORD> pixels;
    ICONINFO info{};
    if (!GetIconInfo(icon, &info))
        return pixels;
    BITMAP colour{};
    if (info.hbmColor && GetObjectW(info.hbmColor, sizeof(colour), &colour)) {
        width = colour.bmWidth;
        height = colour.bmHeight;
        BITMAPINFO format{};
        // The negative height asks for top-down rows, which match the positive stride given to
        // GDI+ later.
        format.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
        std::vector<DWORD> bits(static_cast<size_t>(width) * height);
        std::vector<DWORD> mask(bits.size());
        HDC screen = GetDC(nullptr);
        bool read = GetDIBits(screen, info.hbmColor, 0, height, bits.data(), &format, DIB_RGB_COLORS) == height &&
                    (!repairAlpha || GetDIBits(screen, info.hbmMask, 0, height, mask.data(), &format,
                                               DIB_RGB_COLORS) == height);
        ReleaseDC(nullptr, screen);
        if (read) {
            // The mask reads as black where the icon is opaque.
            for (size_t i = 0; repairAlpha && i < bits.size(); ++i) {
                // A pixel 0x00336699 under a black mask becomes 0xFF336699; under a white mask it
                // stays transparent. Pixels that already have some alpha are left as they are.
                if ((bits[i] & 0xFF000000) == 0 && (mask[i] & 0x00FFFFFF) == 0)
                    bits[i] |= 0xFF000000;
            }
            pixels.swap(bits);
        }
    }
    // GetIconInfo creates both bitmaps for the caller, separate from the icon itself.
    if (info.hbmColor)
        DeleteObject(info.hbmColor);
    if (info.hbmMask)
        DeleteObject(info.hbmMask);
    return pixels;
}

HICON ComposeWithGdiplus(HIMAGELIST list, int baseSlot, int overlaySlot, GdiplusSession& gdiplus)
{
    IconHandle base(ImageList_GetIcon(list, baseSlot, ILD_NORMAL));
    IconHandle overlay(ImageList_GetIcon(list, overlaySlot, ILD_NORMAL));
    if (!base || !overlay || !gdiplus.Start())
        return nullptr;
    int width = 0, height = 0, overlayWidth = 0, overlayHeight = 0;
    std::vector<DWORD> basePixels = IconPixels(base.Get(), width, height, true);
    std::vector<DWORD> overlayPixels = IconPixels(overlay.Get(), overlayWidth, overlayHeight, true);
    if (basePixels.empty() || overlayPixels.empty())
        return nullptr;
    // The bitmaps use the vectors' memory without copying it, so the vectors must outlive them and
    // must not be resized from here on.
    Gdiplus::Bitmap result(width, height, width * 4, PixelFormat32bppARGB, reinterpret_cast<BYTE*>(basePixels.data()));
    Gdiplus::Bitmap top(overlayWidth, overlayHeight, overlayWidth * 4, PixelFormat32bppARGB,
                        reinterpret_cast<BYTE*>(overlayPixels.data()));
    // Drawing blends the overlay into basePixels through result. The size is passed in pixels so
    // that GDI+ does not scale the overlay by the image resolution.
    Gdiplus::Graphics graphics(&result);
    if (graphics.GetLastStatus() != Gdiplus::Ok ||
        graphics.DrawImage(&top, 0, 0, overlayWidth, overlayHeight) != Gdiplus::Ok)
        return nullptr;
    HICON icon = nullptr;
    return result.GetHICON(&icon) == Gdiplus::Ok ? icon : nullptr;
}

HICON ComposeByMerge(HIMAGELIST list, int baseSlot, int overlaySlot)
{
    HIMAGELIST merged = ImageList_Merge(list, baseSlot, list, overlaySlot, 0, 0);
    if (!merged)
        return nullptr;
    // The merged list holds a single image, at slot 0. The icon made from it is independent, so
    // the list can be destroyed right after.
    HICON icon = ImageList_GetIcon(merged, 0, ILD_NORMAL);
    ImageList_Destroy(merged);
    return icon;
}

}  // namespace

HICON ComposeOverlayIcon(HIMAGELIST list, int baseSlot, int overlaySlot, GdiplusSession& gdiplus)
{
    // IconImageList::Physical gives -1 for an index its list does not hold, so such a slot ends
    // here with null.
    if (!list || baseSlot < 0 || overlaySlot < 0)
        return nullptr;
    HICON icon = nullptr;
    if (BaseHas32Bits(list, baseSlot)) {
        try {
            icon = ComposeWithGdiplus(list, baseSlot, overlaySlot, gdiplus);
        } catch (const std::bad_alloc&) {
            // Running out of memory for the pixel buffers is no final failure: the merge below is
            // tried instead.
            icon = nullptr;
        }
    }
    return icon ? icon : ComposeByMerge(list, baseSlot, overlaySlot);
}
