// DllMain, the four exported server functions and the delay-load hook of DVTaskAddIn.dll.
#include <windows.h>  // DelayLoadHook.h brings delayimp.h, which has no include guard
#include "CDVTaskAddInModule.h"
#include "CWinApp.h"
#include "DPIHelper.h"   // the DLL exports CDPIHelper's five inline members beside the functions below
#include "DelayLoadHook.h"

// The delay-load mechanism calls this hook before it loads a delay-loaded library; no failure hook.
// delayimp.h declares it extern "C".
PfnDliHook __pfnDliNotifyHook2 = DelayLoadHook;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    return AfxDllMain(instance, reason);
}

STDAPI DllCanUnloadNow()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return _AtlModule.DllCanUnloadNow();
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, void** out)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return _AtlModule.DllGetClassObject(clsid, riid, out);
}

STDAPI DllRegisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return _AtlModule.DllRegisterServer();
}

STDAPI DllUnregisterServer()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return _AtlModule.DllUnregisterServer();
}
