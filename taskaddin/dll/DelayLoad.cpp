// The delay-load hook of DVTaskAddIn.dll, and the DLL's export of CDPIHelper's inline members.
#include <windows.h>  // DelayLoadHook.h brings delayimp.h, which has no include guard
#include "DPIHelper.h"   // the DLL exports CDPIHelper's five inline members beside its server functions
#include "addin/DelayLoadHook.h"

// The delay-load mechanism calls this hook before it loads a delay-loaded library; no failure hook.
// delayimp.h declares it extern "C".
PfnDliHook __pfnDliNotifyHook2 = DelayLoadHook;
