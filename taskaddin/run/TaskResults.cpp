// TaskFileList: the task log in the vault and the result questions of the final report.
#include "run/TaskFileList.h"
#include <comdef.h>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "run/TaskPaths.h"
#include "run/VaultUtilities.h"

using Microsoft::WRL::ComPtr;

void TaskFileList::CheckOutLogFile(const std::wstring& path)
{
    if (path.empty() || !vault)
        return;
    ComPtr<IQorFile> file;
    ComPtr<IQorFolder> folder;
    ScopedBstr text(CanonicalPath(path));
    if (vault->GetFileFromPath(text.get(), &file, &folder) != S_OK || !file || !folder)
        return;
    VARIANT_BOOL checkedOut = VARIANT_TRUE;
    long folderId = 0;
    if (SUCCEEDED(file->IsCheckedOut(&checkedOut)) && !checkedOut && SUCCEEDED(folder->GetId(&folderId)))
        file->CheckOut(folderId, 0, 0);
}

HRESULT TaskFileList::AddFileToVault(const std::wstring& path)
{
    if (path.empty() || !FileExists(path))
        return S_FALSE;
    const std::wstring canonical = CanonicalPath(path);
    TaskFileRecord record;
    record.path = path;
    record.isLogFile = true;
    record.underVaultRoot = IsUnderRoot(canonical);
    HRESULT hr = S_OK;
    try {
        hr = ReadLogIds(canonical, record);
        if (SUCCEEDED(hr)) {
            const wchar_t* failedStep = nullptr;
            hr = CheckInRecords({{record.fileId, record.folderId}}, &failedStep);
        }
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    // The record tells the report that the run wrote to its log, whatever the vault made of the file.
    records.push_back(record);
    return hr;
}

HRESULT TaskFileList::ReadLogIds(const std::wstring& canonical, TaskFileRecord& record)
{
    ComPtr<IQorFile> file;
    ComPtr<IQorFolder> folder;
    ScopedBstr text(canonical);
    HRESULT hr = vault ? vault->GetFileFromPath(text.get(), &file, &folder) : E_POINTER;
    if (FAILED(hr))
        return hr;
    if (hr == S_OK && file && folder) {
        long id = 0;
        ThrowIfFailed(file->GetId(&id));
        record.fileId = id;
        ThrowIfFailed(folder->GetId(&id));
        record.folderId = id;
        return S_OK;
    }
    ComPtr<IQorBatchAdd> add = CreateUtilityAs<IQorBatchAdd>(vault.Get(), QorUtil_BatchAdd, hr);
    if (FAILED(hr))
        return hr;
    ScopedBstr local(canonical), destination(FolderOfPath(canonical));
    ThrowIfFailed(add->AddFileFromPath(local.get(), destination.get(), 0, nullptr, 0));
    TypedSafeArray<BatchAddResultRecord> rows = NoArray<BatchAddResultRecord>();
    ThrowIfFailed(add->CommitAdd(0, rows.GetOutParam(), 0, 0, 1), L"Could not add the task log.");
    if (rows.Count() == 0)
        return S_OK;
    record.fileId = rows[0].fileId;
    record.folderId = rows[0].folderId;
    return rows[0].result;
}

bool TaskFileList::HasErrors() const
{
    for (const TaskFileRecord& record : records) {
        if (record.isLogFile && FileExists(record.path))
            return true;
    }
    return false;
}

int TaskFileList::CountOutputs(bool includeLog, bool anyLocation) const
{
    int count = 0;
    for (const TaskFileRecord& record : records) {
        if (!record.isPrintedDocument && (anyLocation || record.underVaultRoot) && (includeLog || !record.isLogFile) &&
            FileExists(record.path))
            ++count;
    }
    return count;
}

HRESULT TaskFileList::ResultFiles(std::vector<TaskResultFileRecord>& files, bool includeLog)
{
    for (const TaskFileRecord& record : records) {
        if (record.isPrintedDocument || !record.underVaultRoot || (record.isLogFile && !includeLog) ||
            !FileExists(record.path))
            continue;
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        ScopedBstr text(record.path);
        HRESULT hr = vault ? vault->GetFileFromPath(text.get(), &file, &folder) : E_POINTER;
        if (FAILED(hr))
            return hr;
        if (hr != S_OK || !file || !folder)
            continue;
        long fileId = 0, folderId = 0, version = 0;
        if (FAILED(hr = file->GetId(&fileId)) || FAILED(hr = folder->GetId(&folderId)) ||
            FAILED(hr = file->GetCurrentVersion(&version)))
            return hr;
        files.push_back({fileId, 1, folderId, version});
    }
    return S_OK;
}
