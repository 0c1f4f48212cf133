// The output path markers in a pattern edit: the placeholders, the vault's variables, the vault root rewrite and
// the example line.
#pragma once
#include <string>
#include <vector>
#include <windows.h>
#include "QorHost.h"

class Blob;
class CConversionSettingsPageDlg;

// Registers the nine placeholders in their table order, each highlighted and offered in the insert menu under
// its caption.
void RegisterPathPlaceholders(Blob& edit);
// The vault's variable names offered in the insert menu: none when the vault cannot list them (a vault
// without its variable manager still offers the placeholders).
std::vector<std::wstring> OfferedVariableNames(IQorVault* vault);
// Registers "%" + name + "%" for every name, in list order, as a variable marker in the insert menu under
// "Variables", grouped by initial.
void RegisterVariablePatterns(Blob& edit, const std::vector<std::wstring>& names);
// Rewrites a vault root typed at the start of the edit's text into "<VaultPath>" and sets the text again
// when that changed it; nothing when the vault cannot give its root.
void ReplaceVaultRootPrefix(Blob& edit, IQorVault* vault);
// The same with the root already read (an empty root rewrites nothing).
void ReplaceVaultRootPrefix(Blob& edit, const std::wstring& root);
// The "Example:" line of the edit's template for the format selected on the conversion settings page (see
// run/OutputPathExample.h); raises E_POINTER for a null vault.
std::wstring MakeOutputPathExample(Blob& edit, IQorVault* vault, const CConversionSettingsPageDlg& page);
