// What the stand-in Pictrel.dll records of the last call of its exports.
#pragma once
#include <windows.h>

struct StubPictrelCall {
    char exportName[40];
    UINT number;
    int kind;  // the size code for "ghLoadWFPngImageIconAsPerDPI", -1 where the export has no kind
    UINT flags;
    int width;
    int height;
    wchar_t pngName[64];
};

// Export "StubPictrelLastCall" of the stand-in.
using StubPictrelLastCallFunc = const StubPictrelCall* (*)();

// A handle of the stand-in: 0x10000 + the number (+ the size code for the named export).
template <class Handle>
Handle StubHandle(UINT number)
{
    return reinterpret_cast<Handle>(static_cast<INT_PTR>(0x10000 + number));
}
