/* A stand-in for an outside library that the delay-load hook finds in the install folder. */
#include <windows.h>

int WINAPI StandInMarker(void)
{
    return 4711;
}
