// The built-in macro templates, read from the add-in's resources.
#include "macro/ScriptTemplates.h"
#include <windows.h>
#include "AfxMessageBox.h"

namespace {

// Picks a template number for a task kind and loads that resource as wide text. The address of
// this constant identifies the module whose resources are searched. Each failed step of the load
// goes through Failed, which reports it and supplies the empty result.
const int ModuleMarker = 0;

// The module that holds this code, found by the address of one of its variables.
HMODULE ThisModule()
{
    HMODULE module = nullptr;
    // The reference count stays unchanged, so the handle must not be passed to FreeLibrary.
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ModuleMarker), &module);
    return module;
}

std::wstring Failed(const wchar_t* message)
{
    AfxMessageBox(message);
    return std::wstring();
}

}  // namespace

ScriptTemplateId ScriptTemplateForKind(int taskKind)
{
    return taskKind == 1 ? ConvertScriptTemplate : taskKind == 2 ? PrintScriptTemplate : GeneralScriptTemplate;
}

std::wstring LoadScriptTemplate(int resourceId)
{
    HMODULE module = ThisModule();
    HRSRC found = FindResourceW(module, MAKEINTRESOURCEW(resourceId), L"Script");
    if (!found)
        return Failed(L"Could not find Script resource!");
    // SizeofResource gives 0 on failure, so an empty resource is refused in the same way.
    const int size = static_cast<int>(SizeofResource(module, found));
    if (size <= 0)
        return Failed(L"Error getting size of Script resource.");
    HGLOBAL loaded = LoadResource(module, found);
    if (!loaded)
        return Failed(L"Error loading Script resource.");
    const char* bytes = static_cast<const char*>(LockResource(loaded));
    if (!bytes)
        return Failed(L"Error locking Script resource.");
    // The first call only measures. The explicit byte count means the resource needs no
    // terminating zero, and none is counted in the length.
    const int length = MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, size, nullptr, 0);
    std::wstring text(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_THREAD_ACP, 0, bytes, size, text.data(), length);
    return text + L"\n";
}
