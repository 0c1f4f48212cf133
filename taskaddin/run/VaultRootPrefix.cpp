// ReplaceVaultRootPrefix: the rewrite of the vault's root folder at the start of a typed path.
#include "run/VaultRootPrefix.h"
#include "run/TaskPaths.h"

bool ReplaceVaultRootPrefix(std::wstring& text, const std::wstring& root)
{
    const std::wstring marker = L"<VaultPath>";
    if (root.empty() || text.compare(0, marker.size(), marker) == 0)
        return false;
    size_t length = root.size();
    while (length > 0 && root[length - 1] == L'\\')
        --length;
    if (length == 0 || text.size() <= length || text[length] != L'\\' || !StartsWithNoCase(text, root.substr(0, length)))
        return false;
    text.replace(0, length, marker);
    return true;
}
