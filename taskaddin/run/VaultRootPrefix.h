// ReplaceVaultRootPrefix: a path typed inside the vault's root folder is written with "<VaultPath>" instead.
#pragma once
#include <string>

// When text begins with the root (letter case ignored) and a "\" follows the root there, the root part becomes
// "<VaultPath>": with the root C:\Vault, "C:\Vault\Parts" becomes "<VaultPath>\Parts", while "C:\Vault2\X",
// which is not inside the vault, and "C:\Vault" itself (while it is being typed) stay. A root that ends in "\"
// is its own boundary; its trailing "\" stays in the text, so that "<VaultPath>" always stands for the root
// without a trailing separator. An empty root, or a text that already begins with "<VaultPath>", changes
// nothing. Returns whether the text was changed.
bool ReplaceVaultRootPrefix(std::wstring& text, const std::wstring& root);
