// DllMain and the four exported server functions of a DLL whose one module object is a CAtlDllModule.
// Each DLL compiles this file itself (ATL_DLL_EXPORTS_SOURCE): the functions must be in the DLL's own
// objects, where its .def file and the runtime's entry point find them.
#include <windows.h>
#include "CAtlDllModule.h"
#include "CWinApp.h"

namespace {
const CAtlDllModule& DllModule()
{
    return static_cast<const CAtlDllModule&>(*_pAtlModule);
}
}

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return AfxDllMain(instance, reason);
}

STDAPI DllCanUnloadNow()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return DllModule().DllCanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return DllModule().DllGetClassObject(clsid, riid, out);
}

STDAPI DllRegisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return DllModule().DllRegisterServer();
}

STDAPI DllUnregisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return DllModule().DllUnregisterServer();
}
