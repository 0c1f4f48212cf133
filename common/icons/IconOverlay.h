// ComposeOverlayIcon: an icon of an image list with an overlay image of the same list drawn over it.
#pragma once
#include <windows.h>
#include <commctrl.h>

class GdiplusSession;

// A new icon of the base image with the overlay drawn over it at (0, 0), or null. A 32-bit base is composed
// with GDI+ (started through the session) after the pixels that its mask marks opaque but that have no
// alpha are made opaque; any other base, or a failed composition, is merged by the image list. The caller
// destroys the icon.
HICON ComposeOverlayIcon(HIMAGELIST list, int baseSlot, int overlaySlot, GdiplusSession& gdiplus);
