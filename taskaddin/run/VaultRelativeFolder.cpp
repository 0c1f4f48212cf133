// VaultRelativeFolder: the root-relative form of a folder inside the vault.
#include "run/VaultRelativeFolder.h"
#include <windows.h>

bool VaultRelativeFolder(const std::wstring& root, const std::wstring& localPath, std::wstring& relative)
{
    // Trimming also handles a drive root: "C:\" becomes "C:", and C:\Logs then gives "\Logs\".
    size_t rootLength = root.size();
    while (rootLength > 0 && root[rootLength - 1] == L'\\')
        --rootLength;
    if (rootLength == 0 || localPath.size() < rootLength)
        return false;
    // Only the first rootLength characters are compared, ordinally, so the result does not depend
    // on the user's locale.
    if (CompareStringOrdinal(localPath.c_str(), static_cast<int>(rootLength), root.c_str(), static_cast<int>(rootLength),
                             TRUE) != CSTR_EQUAL)
        return false;
    std::wstring rest = localPath.substr(rootLength);
    if (!rest.empty() && rest[0] != L'\\')
        return false;
    if (rest.empty() || rest.back() != L'\\')
        rest += L'\\';
    relative = rest;
    return true;
}
