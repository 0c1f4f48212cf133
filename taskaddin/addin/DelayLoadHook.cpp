// DelayLoadHook: loading Lexicon and Markedit from the product's install folder.
#include "addin/DelayLoadHook.h"
#include <string>
#include "AfxModuleState.h"
#include "SettingsLight.h"

namespace {

struct OutsideLibrary {
    const char* requested;   // the name in the import table, compared ignoring case
    const wchar_t* file;     // the file name in the install folder
};

const OutsideLibrary OutsideLibraries[] = {
    {"lexicon.dll", L"Lexicon.dll"},
    {"markedit.dll", L"Markedit.dll"},
};

HMODULE LoadFromInstallFolder(const wchar_t* file)
{
    SettingsLight settings;
    const std::wstring path = settings.GetFolder(SettingsLight::OutsideLibraryFolder).Text() + file;
    return LoadLibraryW(path.c_str());
}

}

FARPROC WINAPI DelayLoadHook(unsigned notification, PDelayLoadInfo info)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        if (notification != dliNotePreLoadLibrary || !info || !info->szDll)
            return nullptr;
        for (const OutsideLibrary& library : OutsideLibraries) {
            if (lstrcmpiA(info->szDll, library.requested) == 0)
                return reinterpret_cast<FARPROC>(LoadFromInstallFolder(library.file));
        }
        return nullptr;
    } catch (...) {
        // The ordinary search is tried instead.
        return nullptr;
    }
}
