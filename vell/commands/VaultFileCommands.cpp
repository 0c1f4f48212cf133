// The simple vault file commands: their archived fields and their run (get, check out and check in).
#include <windows.h>
#include <string>
#include "commands/VaultFileCommands.h"
#include "model/Action.h"
#include "model/ActionData.h"
#include "commands/CommandFailure.h"
#include "QorPtr.h"
#include "expand/VarHandler.h"
#include "VellText.h"

void CmdGetFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
    SerializeFlag(ar, alsoWhenOlder);
}

void CmdLockFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
}

void CmdUnlockFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << path << comment;
        SerializeFlag(ar, overwriteLatest);
    } else {
        ar >> path >> comment;
        if (ReadArchiveVersion(ar) >= 1700)
            SerializeFlag(ar, overwriteLatest);
    }
}

namespace {

// The vault file at the path with its folder; the lookup's result when it is not S_OK.
HRESULT LookUpVaultFile(IQorVault* vault, const std::wstring& path, ComPtr<IQorFile>& file, ComPtr<IQorFolder>& folder)
{
    if (!vault)
        return E_POINTER;
    HRESULT result = vault->GetFileFromPath(_bstr_t(path.c_str()), &file, &folder);
    if (result != S_OK)
        return result;
    return file && folder ? S_OK : E_POINTER;
}

// The vault file at the path and the id of its folder; the first result that is not S_OK.
HRESULT FindVaultFile(IQorVault* vault, const std::wstring& path, ComPtr<IQorFile>& file, long& folderId)
{
    ComPtr<IQorFolder> folder;
    HRESULT result = LookUpVaultFile(vault, path, file, folder);
    return result == S_OK ? folder->GetId(&folderId) : result;
}

// Any success of the vault operation itself counts as S_OK.
HRESULT SucceededAsOk(HRESULT result)
{
    return SUCCEEDED(result) ? S_OK : result;
}

}  // namespace

bool CmdGetFile::Execute(ActionData& data)
{
    const std::wstring target = VarHandler(data).Expand(path, false).Text();
    ComPtr<IQorFile> file;
    ComPtr<IQorFolder> folder;
    HRESULT result = LookUpVaultFile(data.GetVault(), target, file, folder);
    // A local copy is enough unless the latest version is asked for; the folder is not read then.
    if (result == S_OK && !alsoWhenOlder && GetFileAttributesW(target.c_str()) != INVALID_FILE_ATTRIBUTES)
        return true;
    long folderId = 0;
    if (result == S_OK)
        result = folder->GetId(&folderId);
    if (result == S_OK)
        result = SucceededAsOk(file->GetLocalCopy(HandleToLong(data.parentWindow), _variant_t(0L),
                                                  _variant_t(folderId), 1, _bstr_t(L"")));
    if (result != S_OK) {
        ShowVaultFailure(data, TsText(141, L"Error getting file").GetString(), result);
        return false;
    }
    m_owner->refresh = true;
    return true;
}

bool CmdLockFile::Execute(ActionData& data)
{
    const std::wstring target = VarHandler(data).Expand(path, false).Text();
    ComPtr<IQorFile> file;
    long folderId = 0;
    HRESULT result = FindVaultFile(data.GetVault(), target, file, folderId);
    if (result == S_OK)
        result = SucceededAsOk(file->CheckOut(folderId, HandleToLong(data.parentWindow), 0));
    if (result != S_OK) {
        ShowVaultFailure(data, TsText(104, L"Error checking out file").GetString(), result);
        return false;
    }
    m_owner->refresh = true;
    return true;
}

bool CmdUnlockFile::Execute(ActionData& data)
{
    std::wstring target;
    std::wstring text;
    {
        VarHandler handler(data);
        target = handler.Expand(path, false).Text();
        text = handler.Expand(comment, false).Text();
    }
    ComPtr<IQorFile> file;
    long folderId = 0;
    HRESULT result = FindVaultFile(data.GetVault(), target, file, folderId);
    if (result == S_OK)
        result = SucceededAsOk(file->CheckIn(HandleToLong(data.parentWindow), _bstr_t(text.c_str()),
                                             overwriteLatest ? CheckIn_OverwriteLatest : CheckIn_Unlock, 0));
    if (result != S_OK) {
        ShowVaultFailure(data, TsText(107, L"Error checking in file").GetString(), result);
        return false;
    }
    m_owner->refresh = true;
    return true;
}
