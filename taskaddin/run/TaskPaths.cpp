// Path texts and vault lookups of the task add-in.
#include "run/TaskPaths.h"
#include <shlwapi.h>
#include "ComFailure.h"
#include "ComOwners.h"

bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix)
{
    if (prefix.size() > text.size())
        return false;
    return prefix.empty() ||
           CompareStringOrdinal(text.c_str(), static_cast<int>(prefix.size()), prefix.c_str(),
                                static_cast<int>(prefix.size()), TRUE) == CSTR_EQUAL;
}

bool EqualsNoCase(const std::wstring& a, const std::wstring& b)
{
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

std::wstring FolderOfPath(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash);
}

std::wstring NameOfPath(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

std::wstring ExtensionOfPath(const std::wstring& path)
{
    const size_t dot = path.rfind(L'.');
    return dot == std::wstring::npos ? path : path.substr(dot + 1);
}

std::wstring CanonicalPath(const std::wstring& path)
{
    wchar_t canonical[MAX_PATH];
    if (path.empty() || path.size() >= MAX_PATH || !PathCanonicalizeW(canonical, path.c_str()))
        return path;
    return canonical;
}

bool HasExtension(const std::wstring& path)
{
    return *PathFindExtensionW(path.c_str()) != L'\0';
}

bool FileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Microsoft::WRL::ComPtr<IQorFile> RequireFileFromPath(IQorVault* vault, const std::wstring& path,
                                                     Microsoft::WRL::ComPtr<IQorFolder>* folder)
{
    Microsoft::WRL::ComPtr<IQorFile> file;
    Microsoft::WRL::ComPtr<IQorFolder> found;
    ScopedBstr text(path);
    const HRESULT hr = vault->GetFileFromPath(text.get(), &file, folder ? found.ReleaseAndGetAddressOf() : nullptr);
    ThrowIfFailed(hr, L"Could not look up a vault file.");
    if (hr != S_OK || !file)
        ThrowComError(E_QOR_FILE_NOT_FOUND, L"The file is not in the vault.");
    if (folder) {
        if (!found)
            ThrowComError(E_QOR_FILE_NOT_FOUND, L"The file is not in the vault.");
        *folder = found;
    }
    return file;
}
