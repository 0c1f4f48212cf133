// Path texts: splitting, extensions, comparison ignoring case and the full path.
#include "PathText.h"
#include <windows.h>
#include <shlwapi.h>

PathParts SplitPath(const std::wstring& path)
{
    const size_t last = path.find_last_of(L"\\/");
    if (last == std::wstring::npos)
        return {std::wstring(), path};
    return {path.substr(0, last), path.substr(last + 1)};
}

std::wstring FolderOfPath(const std::wstring& path)
{
    return SplitPath(path).folder;
}

std::wstring NameOfPath(const std::wstring& path)
{
    return SplitPath(path).name;
}

std::wstring ExtensionOfPath(const std::wstring& path)
{
    const wchar_t* extension = PathFindExtensionW(path.c_str());
    return *extension ? std::wstring(extension + 1) : std::wstring();
}

bool HasExtension(const std::wstring& path)
{
    return *PathFindExtensionW(path.c_str()) != L'\0';
}

bool EqualsNoCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return prefix.empty() ||
           CompareStringOrdinal(text.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

std::wstring FullPath(const std::wstring& path)
{
    if (path.empty())
        return path;
    const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return path;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return path;
    full.resize(length);
    return full;
}

std::wstring CanonicalPath(const std::wstring& path)
{
    wchar_t canonical[MAX_PATH];
    if (path.empty() || path.size() >= MAX_PATH || !PathCanonicalizeW(canonical, path.c_str()))
        return path;
    return canonical;
}
