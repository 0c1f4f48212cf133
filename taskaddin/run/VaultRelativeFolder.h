// VaultRelativeFolder: a local folder inside the vault's root folder written relative to the root, as the task
// values of log folders hold it.
#pragma once
#include <string>

// The part of localPath after the root (trailing "\" of the root ignored, letter case ignored), beginning and
// ending with "\": "\" for the root itself, "\Logs\" for C:\Vault\Logs under C:\Vault. False, with `relative`
// untouched, for a folder outside the root (C:\Vault2 is not inside C:\Vault) or an empty root.
bool VaultRelativeFolder(const std::wstring& root, const std::wstring& localPath, std::wstring& relative);
