// DefaultLogFolder, and BrowseVaultLogFolder: the browse, the vault's error texts and the root-relative form of the
// chosen folder.
#include "setup/LogFolderBrowse.h"
#include <wrl/client.h>
#include "AfxMessageBox.h"
#include "ComOwners.h"
#include "VaultErrorText.h"
#include "cad/AddInText.h"
#include "run/VaultRelativeFolder.h"

namespace {

// Tells the user of a failed vault call; true when there was one.
bool Failed(HRESULT hr)
{
    if (SUCCEEDED(hr))
        return false;
    AfxMessageBox(static_cast<const wchar_t*>(GetVaultErrorText(hr)), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

}  // namespace

std::wstring DefaultLogFolder(const std::wstring& taskName)
{
    return L"\\" + AddInText(135, L"Logs") + L"\\" + taskName;
}

bool BrowseVaultLogFolder(IQorVault* vault, HWND window, const std::wstring& caption, std::wstring& folder)
{
    if (!vault)
        return false;
    Microsoft::WRL::ComPtr<IQorFolder> chosen;
    const ScopedBstr text(caption);
    const HRESULT browsed = vault->BrowseForFolder(static_cast<long>(reinterpret_cast<LONG_PTR>(window)), text.get(),
                                                   &chosen);
    if (Failed(browsed) || browsed != S_OK || !chosen)
        return false;
    ScopedBstr root;
    if (Failed(vault->GetRootFolderPath(root.put())))
        return false;
    ScopedBstr local;
    if (Failed(chosen->GetLocalPath(local.put())))
        return false;
    // The run puts the root in front of the stored folder: a folder outside it cannot be stored.
    if (!VaultRelativeFolder(TextOf(root.get()), TextOf(local.get()), folder)) {
        AfxMessageBox(L"The error log folder must be a folder of the vault.", MB_OK | MB_ICONEXCLAMATION);
        return false;
    }
    return true;
}
