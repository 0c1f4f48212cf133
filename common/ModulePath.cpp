// GetPathBesideModule from the module's own file name.
#include "ModulePath.h"
#include <windows.h>

extern "C" IMAGE_DOS_HEADER __ImageBase;

Str GetPathBesideModule(const wchar_t* fileName)
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(reinterpret_cast<HMODULE>(&__ImageBase), path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return Str();
    std::wstring beside(path, length);
    beside.erase(beside.find_last_of(L'\\') + 1);
    beside += fileName ? fileName : L"";
    return Str(beside.c_str());
}
