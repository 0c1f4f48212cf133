// The output path markers in a pattern edit: the placeholders, the vault's variables, and the vault root rewrite.
#pragma once
#include <string>
#include <vector>
#include <windows.h>
#include "QorHost.h"

class Blob;

// Registers the nine placeholders in their table order, each highlighted and offered in the insert menu under
// its caption.
void RegisterPathPlaceholders(Blob& edit);
// Registers "%" + name + "%" for every name, in list order, as a variable marker in the insert menu under
// "Variables", grouped by initial.
void RegisterVariablePatterns(Blob& edit, const std::vector<std::wstring>& names);
// Rewrites a vault root typed at the start of the edit's text into "<VaultPath>" and sets the text again
// when that changed it; nothing when the vault cannot give its root.
void ReplaceVaultRootPrefix(Blob& edit, IQorVault* vault);
