// PngBitmaps: bitmaps made from PNG resources of a module, loaded once each and deleted with their owner.
#pragma once
#include <windows.h>
#include <map>

class PngBitmaps {
public:
    PngBitmaps() = default;
    PngBitmaps(const PngBitmaps&) = delete;
    PngBitmaps& operator=(const PngBitmaps&) = delete;
    ~PngBitmaps();

    // The bitmap of the module's "PNG" resource of the id, its transparent parts in the button face's colour;
    // null when the module is null, has no such resource, or the image cannot be decoded (Windows Imaging
    // Component). The bitmap stays this owner's.
    HBITMAP Get(HINSTANCE module, int id);

private:
    std::map<int, HBITMAP> m_bitmaps;
};
