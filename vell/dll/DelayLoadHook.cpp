// Vell's delay-load hook: Lexicon, Markedit and Alerter come from the product's install folder.
#include "dll/DelayLoadHook.h"
#include "OutsideLibraries.h"

namespace {

const OutsideLibrary OutsideLibraries[] = {
    {"lexicon.dll", L"Lexicon.dll"},
    {"markedit.dll", L"Markedit.dll"},
    {"alerter.dll", L"Alerter.dll"},
};

FARPROC WINAPI DelayLoadHook(unsigned notification, PDelayLoadInfo info)
{
    return OutsideLibraryHook(notification, info, OutsideLibraries);
}

}  // namespace

HMODULE LoadFromInstallFolder(const char* name)
{
    return LoadOutsideLibrary(name, OutsideLibraries);
}

// The delay-load mechanism calls this hook before it loads a delay-loaded library; no failure hook.
PfnDliHook __pfnDliNotifyHook2 = DelayLoadHook;
