// Loading a DLL's outside libraries from the product's install folder.
#include "OutsideLibraries.h"
#include <string>
#include "AfxModuleState.h"
#include "SettingsLight.h"

HMODULE LoadOutsideLibrary(const char* name, const OutsideLibrary* libraries, size_t count)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    try {
        for (size_t i = 0; name && i < count; ++i) {
            if (lstrcmpiA(name, libraries[i].requested) != 0)
                continue;
            SettingsLight settings;
            const std::wstring folder = settings.GetFolder(SettingsLight::OutsideLibraryFolder).Text();
            return LoadLibraryW((folder + libraries[i].file).c_str());
        }
        return nullptr;
    } catch (...) {
        // The ordinary search is tried instead.
        return nullptr;
    }
}

FARPROC OutsideLibraryHook(unsigned notification, PDelayLoadInfo info, const OutsideLibrary* libraries,
                           size_t count)
{
    if (notification != dliNotePreLoadLibrary || !info || !info->szDll)
        return nullptr;
    return reinterpret_cast<FARPROC>(LoadOutsideLibrary(info->szDll, libraries, count));
}
