// The work of both add-ins' delay-load hooks: the outside libraries come from the product's install folder.
#pragma once
#include <windows.h>  // before delayimp.h, which has no include guard
#include <delayimp.h>
#include <cstddef>

// One outside library of a DLL's table.
struct OutsideLibrary {
    const char* requested;  // the name in the import table, compared ignoring case
    const wchar_t* file;    // the file name in the install folder
};

// The library of the table with that import name ("lexicon.dll", any case), loaded from the install folder
// (SettingsLight folder kind 5); null for another name and when that load fails. Keeps the library's module
// state for its length and lets no exception through.
HMODULE LoadOutsideLibrary(const char* name, const OutsideLibrary* libraries, size_t count);

// A delay-load hook's answer: on the pre-load notification, the library loaded as above; null for any other
// notification, so that the ordinary search applies.
FARPROC OutsideLibraryHook(unsigned notification, PDelayLoadInfo info, const OutsideLibrary* libraries,
                           size_t count);

template <size_t N>
HMODULE LoadOutsideLibrary(const char* name, const OutsideLibrary (&libraries)[N])
{
    return LoadOutsideLibrary(name, libraries, N);
}

template <size_t N>
FARPROC OutsideLibraryHook(unsigned notification, PDelayLoadInfo info, const OutsideLibrary (&libraries)[N])
{
    return OutsideLibraryHook(notification, info, libraries, N);
}
