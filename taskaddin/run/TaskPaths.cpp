// Path texts and vault lookups of the task add-in.
#include "run/TaskPaths.h"
#include "ComFailure.h"
#include "ComOwners.h"

bool FileExists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

Microsoft::WRL::ComPtr<IQorFile> RequireFileFromPath(IQorVault* vault, const std::wstring& path,
                                                     Microsoft::WRL::ComPtr<IQorFolder>* folder)
{
    Microsoft::WRL::ComPtr<IQorFile> file;
    Microsoft::WRL::ComPtr<IQorFolder> found;
    ScopedBstr text(path);
    const HRESULT hr = vault->GetFileFromPath(text.get(), &file, folder ? found.ReleaseAndGetAddressOf() : nullptr);
    ThrowIfFailed(hr, L"Could not look up a vault file.");
    if (hr != S_OK || !file)
        ThrowComError(E_QOR_FILE_NOT_FOUND, L"The file is not in the vault.");
    if (folder) {
        if (!found)
            ThrowComError(E_QOR_FILE_NOT_FOUND, L"The file is not in the vault.");
        *folder = found;
    }
    return file;
}
