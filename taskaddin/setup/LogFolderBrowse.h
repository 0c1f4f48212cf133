// DefaultLogFolder and BrowseVaultLogFolder: a task's error-log folder, which the task values hold relative to
// the vault's root, by default and as browsed in the vault.
#pragma once
#include <windows.h>
#include <string>
#include "QorHost.h"

// The folder a new task's error logs go to: "\" + "Logs" (text 135) + "\" + the task's name, relative to the
// vault's root.
std::wstring DefaultLogFolder(const std::wstring& taskName);

// Lets the user pick a folder of the vault with the caption; true, with `folder` the chosen folder relative to
// the vault's root ("\Logs\" for <root>\Logs, see VaultRelativeFolder), when one inside the root was chosen.
// A failed vault call shows its vault error text, a folder outside the root a message saying it must be a
// folder of the vault; those, a cancelled browse and a null vault give false and leave `folder` untouched.
bool BrowseVaultLogFolder(IQorVault* vault, HWND window, const std::wstring& caption, std::wstring& folder);
