// The demo program: runs each part of the demo in turn; the exit code is that of the first part that failed.
#include <windows.h>
#include <cstdio>
#include "Demo.h"

int wmain()
{
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    int result = RunTaskDemo();
    const int vell = RunVellDemo();
    if (result == 0)
        result = vell;
    const int admin = RunVellAdminDemo();
    if (result == 0)
        result = admin;
    CoUninitialize();
    std::fflush(stdout);
    return result;
}
