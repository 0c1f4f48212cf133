// Vell's delay-load hook: Lexicon, Markedit and Alerter come from the product's install folder.
#include <windows.h>  // before delayimp.h, which has no include guard
#include <delayimp.h>
#include <string>
#include "AfxModuleState.h"
#include "dll/DelayLoadHook.h"
#include "SettingsLight.h"

namespace {
// The names in the import table, compared ignoring case, and the files in the install folder.
struct OutsideLibrary {
    const char* requested;
    const wchar_t* file;
};
const OutsideLibrary OutsideLibraries[] = {
    {"lexicon.dll", L"Lexicon.dll"},
    {"markedit.dll", L"Markedit.dll"},
    {"alerter.dll", L"Alerter.dll"},
};

// On the pre-load notification for one of the outside libraries: that library loaded from the
// install folder (SettingsLight folder kind 5). Null for anything else, and when that load fails,
// so that the ordinary search applies. Lets no exception through.
FARPROC WINAPI DelayLoadHook(unsigned notification, PDelayLoadInfo info)
{
    if (notification != dliNotePreLoadLibrary || !info || !info->szDll)
        return nullptr;
    return reinterpret_cast<FARPROC>(LoadFromInstallFolder(info->szDll));
}
}

HMODULE LoadFromInstallFolder(const char* name)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        for (const OutsideLibrary& library : OutsideLibraries) {
            if (lstrcmpiA(name, library.requested) == 0) {
                SettingsLight settings;
                const std::wstring path = settings.GetFolder(SettingsLight::OutsideLibraryFolder).Text() + library.file;
                return LoadLibraryW(path.c_str());
            }
        }
        return nullptr;
    } catch (...) {
        return nullptr;
    }
}

// The delay-load mechanism calls this hook before it loads a delay-loaded library; no failure hook.
PfnDliHook __pfnDliNotifyHook2 = DelayLoadHook;
