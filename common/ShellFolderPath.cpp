// GetSpecialFolderPath through the shell's export, looked up once per process.
#include "ShellFolderPath.h"
#include <shlobj.h>

namespace {

using SpecialFolderPathFunction = BOOL(WINAPI*)(HWND, LPWSTR, int, BOOL);

// The shell library and its export stay loaded for the life of the process.
SpecialFolderPathFunction ShellSpecialFolderPath()
{
    static const SpecialFolderPathFunction function = [] {
        HMODULE shell = LoadLibraryW(L"Shell32.dll");
        return shell ? reinterpret_cast<SpecialFolderPathFunction>(
                           reinterpret_cast<void*>(GetProcAddress(shell, "SHGetSpecialFolderPathW")))
                     : nullptr;
    }();
    return function;
}

bool PathFromItemList(HWND parent, int folderId, wchar_t (&buffer)[MAX_PATH])
{
    LPITEMIDLIST items = nullptr;
    if (FAILED(SHGetSpecialFolderLocation(parent, folderId, &items)) || !items)
        return false;
    bool found = SHGetPathFromIDListW(items, buffer) != FALSE;
    IMalloc* shellAllocator = nullptr;
    if (SUCCEEDED(SHGetMalloc(&shellAllocator)) && shellAllocator) {
        shellAllocator->Free(items);
        shellAllocator->Release();
    }
    return found;
}

} // namespace

bool GetSpecialFolderPath(HWND parent, Str& path, int folderId, bool create)
{
    wchar_t buffer[MAX_PATH] = {};
    bool found;
    if (SpecialFolderPathFunction function = ShellSpecialFolderPath())
        found = function(parent, buffer, folderId, create) != FALSE;
    else
        found = PathFromItemList(parent, folderId, buffer);
    if (found)
        path = Str(buffer);
    return found;
}
