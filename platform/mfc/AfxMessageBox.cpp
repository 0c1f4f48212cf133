// AfxMessageBox and AfxGetAppName over the message-box seam.
#include "AfxMessageBox.h"
#include <string>
#include "MessageBoxSeam.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

HMODULE ThisModule()
{
    return reinterpret_cast<HMODULE>(&__ImageBase);
}

std::wstring ModuleBaseName()
{
    wchar_t path[MAX_PATH];
    DWORD length = GetModuleFileNameW(ThisModule(), path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return std::wstring();
    std::wstring name(path, length);
    size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos)
        name.erase(0, slash + 1);
    size_t dot = name.rfind(L'.');
    if (dot != std::wstring::npos)
        name.erase(dot);
    return name;
}

}  // namespace

const wchar_t* AfxGetAppName()
{
    static const std::wstring name = ModuleBaseName();
    return name.c_str();
}

int AfxMessageBox(const wchar_t* text, UINT type, UINT)
{
    return ShowMessageBox(GetActiveWindow(), text, AfxGetAppName(), type);
}

int AfxMessageBox(UINT textId, UINT type, UINT helpId)
{
    const wchar_t* resource = nullptr;
    int length = LoadStringW(ThisModule(), textId, reinterpret_cast<wchar_t*>(&resource), 0);
    std::wstring text = length > 0 ? std::wstring(resource, static_cast<size_t>(length)) : std::wstring();
    return AfxMessageBox(text.c_str(), type, helpId);
}
