// ReadWindowsVersion: GetVersionEx, whose deprecation does not concern the drawing choices it serves.
#include "print/WindowsVersion.h"

OSVERSIONINFOW ReadWindowsVersion()
{
    OSVERSIONINFOW version = {};
    version.dwOSVersionInfoSize = sizeof(version);
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"
    if (!::GetVersionExW(&version))
        version = OSVERSIONINFOW{};
#pragma GCC diagnostic pop
    return version;
}
