// Path texts and vault lookups shared by the task file list and the macro builder.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <string>
#include "PathText.h"
#include "QorHost.h"

// The host's code for a file that is not (or no longer) in the vault.
#define E_QOR_FILE_NOT_FOUND ((HRESULT)0x80040213L)

bool FileExists(const std::wstring& path);

// The vault file at path, with its folder when folder is given. A path that is not a vault
// file raises E_QOR_FILE_NOT_FOUND, a failed lookup its own code.
Microsoft::WRL::ComPtr<IQorFile> RequireFileFromPath(IQorVault* vault, const std::wstring& path,
                                                     Microsoft::WRL::ComPtr<IQorFolder>* folder = nullptr);
