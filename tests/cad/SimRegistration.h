// Registration of the simulated CAD application: ProgIDs, class, type library and installation keys.
#pragma once
#include <windows.h>

// Writes, in the 64-bit view of HKLM:
//   SOFTWARE\Classes\Dravexa.Application          CLSID, CurVer = Dravexa.Application.30
//   SOFTWARE\Classes\Dravexa.Application.30       CLSID
//   SOFTWARE\Classes\CLSID\{class}                LocalServer32 = this executable's path (unquoted, no switches),
//                                                 ProgID = Dravexa.Application.30, VersionIndependentProgID, TypeLib
//   SOFTWARE\Dravex\Dravex 2022\Setup             "Dravex Folder" = this executable's folder
// and registers the type library in the executable (the interfaces' marshalling comes from it).
HRESULT RegisterServer();
// Removes all of it.
HRESULT UnregisterServer();
