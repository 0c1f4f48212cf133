// Path texts and vault lookups shared by the task file list and the macro builder.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <string>
#include "QorHost.h"

// The host's code for a file that is not (or no longer) in the vault.
#define E_QOR_FILE_NOT_FOUND ((HRESULT)0x80040213L)

// Case-insensitive: text begins with prefix (an empty prefix always matches).
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix);
bool EqualsNoCase(const std::wstring& a, const std::wstring& b);
// The path without its last component (no trailing separator), and the last component.
std::wstring FolderOfPath(const std::wstring& path);
std::wstring NameOfPath(const std::wstring& path);
// The text after the last "." of the path, or the whole path when it has none.
std::wstring ExtensionOfPath(const std::wstring& path);
// Whether the shell finds an extension in the path (PathFindExtension): a "." in its last component with
// no space after it.
bool HasExtension(const std::wstring& path);
// The path with its "." and ".." elements removed as the shell does it (PathCanonicalize): "/" stays and a
// relative path stays relative. Unchanged when it does not fit a path buffer.
std::wstring CanonicalPath(const std::wstring& path);
bool FileExists(const std::wstring& path);

// The vault file at path, with its folder when folder is given. A path that is not a vault
// file raises E_QOR_FILE_NOT_FOUND, a failed lookup its own code.
Microsoft::WRL::ComPtr<IQorFile> RequireFileFromPath(IQorVault* vault, const std::wstring& path,
                                                     Microsoft::WRL::ComPtr<IQorFolder>* folder = nullptr);
