// A stand-in Pictrel.dll that records the last call of each export and answers with a made-up handle.
// Built twice: with all four exports, and without "ghLoadWFPngImageIconAsPerDPI".
#include <windows.h>
#include "StubPictrel.h"

namespace {

StubPictrelCall g_last{};

void Record(const char* exportName, UINT number, int kind, UINT flags, int width, int height)
{
    g_last = StubPictrelCall{};
    lstrcpynA(g_last.exportName, exportName, sizeof(g_last.exportName));
    g_last.number = number;
    g_last.kind = kind;
    g_last.flags = flags;
    g_last.width = width;
    g_last.height = height;
}

}  // namespace

extern "C" const StubPictrelCall* StubPictrelLastCall()
{
    return &g_last;
}

extern "C" HICON WINAPI ghLoadWfIconImpl(UINT number, int kind, UINT flags, int width, int height)
{
    Record("ghLoadWfIconImpl", number, kind, flags, width, height);
    return StubHandle<HICON>(number);
}

extern "C" HBITMAP WINAPI ghLoadWfPNGImageImpl(UINT number, UINT flags, int a, int b)
{
    Record("ghLoadWfPNGImageImpl", number, -1, flags, a, b);
    return StubHandle<HBITMAP>(number);
}

extern "C" HICON WINAPI ghLoadWfPNGImageIconImpl(UINT number, UINT flags, int a, int b)
{
    Record("ghLoadWfPNGImageIconImpl", number, -1, flags, a, b);
    return StubHandle<HICON>(number);
}

#ifndef STUB_PICTREL_PARTIAL
extern "C" HICON WINAPI ghLoadWFPngImageIconAsPerDPI(const wchar_t* name, int sizeCode)
{
    Record("ghLoadWFPngImageIconAsPerDPI", 0, sizeCode, 0, 0, 0);
    lstrcpynW(g_last.pngName, name ? name : L"", 64);
    return StubHandle<HICON>(static_cast<UINT>(sizeCode));
}
#endif
