// CDPIHelper's shared instance.
#include "DPIHelper.h"
#include <new>

namespace {

CDPIHelper* g_instance = nullptr;

int ScreenDpi(int index)
{
    HDC screen = GetDC(nullptr);
    int dpi = screen ? GetDeviceCaps(screen, index) : 0;
    if (screen)
        ReleaseDC(nullptr, screen);
    return dpi > 0 ? dpi : 96;
}

}  // namespace

CDPIHelper* CDPIHelper::get()
{
    // Callers are the user-interface thread only.
    if (!g_instance)
        g_instance = new (std::nothrow) CDPIHelper(ScreenDpi(LOGPIXELSX), ScreenDpi(LOGPIXELSY));
    return g_instance;
}

void CDPIHelper::deleteInstance()
{
    delete g_instance;
    g_instance = nullptr;
}
