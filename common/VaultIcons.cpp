// Loading the vault client's icons: one cached pointer per Pictrel export, looked up on first use.
#include "VaultIcons.h"
#include <atomic>
#include "PictrelExports.h"
#include "Registry.h"
#include "SettingsLight.h"

namespace {

constexpr UINT kFirstPngNumber = 400;
constexpr UINT kLastPngNumber = 950;

// Pictrel from its install location, or by its bare name from the program's folder and the system
// folders only: the current folder and PATH are where a planted library would be found first.
HMODULE LoadIconLibrary()
{
    Str path = GetIconLibraryPath();
    bool bare = path.Text().find(L'\\') == std::wstring::npos;
    return LoadLibraryExW(path.c_str(), nullptr, bare ? LOAD_LIBRARY_SEARCH_DEFAULT_DIRS : 0);
}

// The export, from its cache or else looked up now: the library is loaded from GetIconLibraryPath and,
// when it has the export, stays loaded for the life of the process (each export's first successful
// lookup loads it once more); without the export it is released again. Nothing is cached on failure,
// so the next call tries again.
template <class Func>
Func CachedExport(std::atomic<Func>& cache, const char* name)
{
    if (Func cached = cache.load())
        return cached;
    HMODULE library = LoadIconLibrary();
    if (!library)
        return nullptr;
    auto found = reinterpret_cast<Func>(reinterpret_cast<void*>(GetProcAddress(library, name)));
    if (!found) {
        FreeLibrary(library);
        return nullptr;
    }
    cache.store(found);
    return found;
}

std::atomic<PictrelLoadIconFunc> g_loadIcon{nullptr};
std::atomic<PictrelLoadPngImageFunc> g_loadPngImage{nullptr};
std::atomic<PictrelLoadPngImageIconFunc> g_loadPngImageIcon{nullptr};
std::atomic<PictrelLoadPngIconForDpiFunc> g_loadPngIconForDpi{nullptr};

}  // namespace

Str GetIconLibraryPath()
{
    Str path;
    Registry machine;
    if (machine.Open(HKEY_LOCAL_MACHINE, ProductKeyName, KEY_QUERY_VALUE, false)) {
        wchar_t location[MAX_PATH] = L"";
        DWORD type = 0;
        DWORD size = sizeof(location);
        if (machine.QueryValue(L"Location", &type, reinterpret_cast<BYTE*>(location), &size) &&
            (type == REG_SZ || type == REG_EXPAND_SZ)) {
            // The buffer starts zeroed, so a shorter value is terminated; a value that fills it must
            // bring its own terminating zero, else it is too long.
            if (size / sizeof(wchar_t) < MAX_PATH || location[MAX_PATH - 1] == L'\0')
                path = location;
        }
    }
    if (!path.IsEmpty() && path.Text().back() != L'\\')
        path.Append(Str(L"\\"));
    return path.Append(Str(L"Pictrel.dll"));
}

HANDLE LoadVaultIcon(UINT number, int kind, UINT loadFlags, int width, int height)
{
    if (number >= kFirstPngNumber && number <= kLastPngNumber) {
        if (kind == 1)
            return LoadVaultPngImageIcon(number, loadFlags);
        return LoadVaultPngImage(number, loadFlags);
    }
    PictrelLoadIconFunc load = CachedExport(g_loadIcon, "ghLoadWfIconImpl");
    return load ? load(number, kind, loadFlags, width, height) : nullptr;
}

HBITMAP LoadVaultPngImage(UINT number, UINT loadFlags)
{
    PictrelLoadPngImageFunc load = CachedExport(g_loadPngImage, "ghLoadWfPNGImageImpl");
    return load ? load(number, loadFlags, 0, 0) : nullptr;
}

HICON LoadVaultPngImageIcon(UINT number, UINT loadFlags)
{
    PictrelLoadPngImageIconFunc load = CachedExport(g_loadPngImageIcon, "ghLoadWfPNGImageIconImpl");
    return load ? load(number, loadFlags, 0, 0) : nullptr;
}

HICON LoadVaultPngIconForDpi(const wchar_t* pngName, int sizeCode)
{
    PictrelLoadPngIconForDpiFunc load = CachedExport(g_loadPngIconForDpi, "ghLoadWFPngImageIconAsPerDPI");
    return load ? load(pngName, sizeCode) : nullptr;
}
