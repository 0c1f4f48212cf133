// The version of Windows the add-in runs on, as GetVersionEx reports it (zero when it cannot say).
#pragma once
#include <windows.h>

OSVERSIONINFOW ReadWindowsVersion();
