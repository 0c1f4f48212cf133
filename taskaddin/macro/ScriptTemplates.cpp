// The built-in macro templates, read from the add-in's resources.
#include "macro/ScriptTemplates.h"
#include <windows.h>

namespace {

const int ModuleMarker = 0;

// The module that holds this code, found by the address of one of its variables.
HMODULE ThisModule()
{
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleMarker), &module);
    return module;
}

}  // namespace

std::wstring LoadScriptTemplate(int taskKind)
{
    const wchar_t* name = taskKind == 1 ? L"CONVERT" : taskKind == 2 ? L"PRINT" : L"GENERAL";
    HMODULE module = ThisModule();
    HRSRC found = FindResourceW(module, name, L"VBA");
    HGLOBAL loaded = found ? LoadResource(module, found) : nullptr;
    const char* bytes = loaded ? static_cast<const char*>(LockResource(loaded)) : nullptr;
    const int size = found ? static_cast<int>(SizeofResource(module, found)) : 0;
    if (!bytes || size <= 0)
        return std::wstring();
    // The templates are kept as UTF-8 text.
    const int length = MultiByteToWideChar(CP_UTF8, 0, bytes, size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, bytes, size, text.data(), length);
    return text;
}
