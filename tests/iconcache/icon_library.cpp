// DvIcons.dll: a library that holds nothing but icons, named by the test classes' "DefaultIcon" values.
#include <windows.h>

BOOL WINAPI DllMain(HINSTANCE, DWORD, LPVOID)
{
    return TRUE;
}
