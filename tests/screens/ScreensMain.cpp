// The main of both screens programs: photographs every dialog and page of the program's table into a folder,
// one BMP each:   vell_screens.exe|task_screens.exe FOLDER [NAME...]
// (the names select entries; none: all). Exit code 1 when a picture is missing.
#include <windows.h>
#include <cstdio>
#include <string>
#include "AfxModuleState.h"
#include "QorHostTypeLib.h"
#include "Screens.h"

namespace {
bool Selected(const wchar_t* name, int argc, wchar_t** argv)
{
    if (argc <= 2)
        return true;
    for (int i = 2; i < argc; ++i)
        if (std::wstring(argv[i]) == name)
            return true;
    return false;
}
}

int wmain(int argc, wchar_t** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: vell_screens.exe|task_screens.exe FOLDER [NAME...]\n");
        return 2;
    }
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)) || FAILED(RegisterQorHostTypeLib())) {
        std::fprintf(stderr, "COM or the host's type library could not be set up\n");
        return 1;
    }
    // The add-in's dialog templates are linked into this program.
    AfxSetResourceHandle(::GetModuleHandleW(nullptr));
    ScreenCamera camera(argv[1]);
    int missing = 0;
    for (const Screen* screen = AllScreens; screen->name; ++screen) {
        if (!Selected(screen->name, argc, argv))
            continue;
        const bool taken = camera.Take(screen->name, screen->open);
        std::printf("%s %ls\n", taken ? "took" : "MISSING", screen->name);
        if (!taken)
            ++missing;
    }
    std::fflush(stdout);
    CoUninitialize();
    return missing ? 1 : 0;
}
