// CDPIHelper: pixel sizes at the display's scale, from one shared instance.
#pragma once
#include <windows.h>
#include "LexiconApi.h"

// The five inline members are exported by every module that includes this header (a DLL of ours then
// lists them among its exports, beside those of its .def file); the shared instance lives in Lexicon.
#ifdef LEXICON_BUILD
#define CDPIHELPER_INLINE inline
#else
#define CDPIHELPER_INLINE __declspec(dllexport) inline
#endif

class CDPIHelper {
public:
    // The shared instance, made on first use with the screen's resolution.
    LEXICON_API static CDPIHelper* get();
    // Deletes the shared instance; the next get makes a new one.
    LEXICON_API static void deleteInstance();

    // Pixels at 96 dots per inch scaled to the display.
    CDPIHELPER_INLINE int scaleX(int pixels) const { return scale(pixels, m_dpiX); }
    CDPIHELPER_INLINE int scaleY(int pixels) const { return scale(pixels, m_dpiY); }
    // The edge of a square image for a use type: 4 the large (32 pixels at 96 dpi), every other the small
    // (16 pixels), scaled to the display.
    CDPIHELPER_INLINE int getDesiredBitmapImageSz(int useType) const { return scaleX(useType == 4 ? 32 : 16); }
    CDPIHELPER_INLINE SIZE getDesiredBitmapImageSize(int useType) const
    {
        int edge = getDesiredBitmapImageSz(useType);
        return SIZE{edge, edge};
    }
    CDPIHELPER_INLINE static int scale(int pixels, int dpi) { return MulDiv(pixels, dpi, 96); }

private:
    CDPIHelper(int dpiX, int dpiY) : m_dpiX(dpiX), m_dpiY(dpiY) {}
    int m_dpiX;
    int m_dpiY;
};
