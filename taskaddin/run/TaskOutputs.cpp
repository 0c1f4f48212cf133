// TaskFileList: registering the outputs of a run and adding them to the vault with one check-in.
#include "run/TaskFileList.h"
#include <comdef.h>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "macro/ScriptText.h"
#include "Str.h"
#include "run/TaskPaths.h"
#include "macro/TaskScriptContext.h"
#include "run/VaultUtilities.h"

using Microsoft::WRL::ComPtr;

bool TaskFileList::HasOutputAt(const std::wstring& canonical)
{
    for (; indexedRecords < records.size(); ++indexedRecords) {
        const TaskFileRecord& record = records[indexedRecords];
        if (!record.isPrintedDocument)
            outputPaths.Add(CanonicalPath(record.path));
    }
    return outputPaths.Contains(canonical);
}

void TaskFileList::ForgetOutputPaths()
{
    outputPaths.Clear();
    indexedRecords = 0;
}

void TaskFileList::RegisterOutput(const std::wstring& path, const std::wstring& label)
{
    if (path.empty())
        return;
    try {
        const std::wstring canonical = CanonicalPath(path);
        if (HasOutputAt(canonical))
            return;
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        ScopedBstr text(canonical);
        const HRESULT lookup = vault ? vault->GetFileFromPath(text.get(), &file, &folder) : E_POINTER;
        TaskFileRecord record;
        record.path = path;
        record.label = label;
        record.source = currentSource;
        record.underVaultRoot = IsUnderRoot(canonical);

        if (lookup != S_OK || !file || !folder) {
            // Not a vault file: the old local file makes room for the new one. A failed lookup
            // leaves it alone, since the file may still be a vault file.
            if (lookup == S_FALSE) {
                const DWORD attributes = GetFileAttributesW(canonical.c_str());
                if (attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
                    SetFileAttributesW(canonical.c_str(), attributes & ~FILE_ATTRIBUTE_READONLY);
                    ::DeleteFile(canonical.c_str());
                }
            }
            for (int i = 0; i < 3; ++i)
                NotifyClient(1, canonical);
            records.push_back(record);
            return;
        }

        long fileId = 0;
        ThrowIfFailed(file->GetId(&fileId));
        record.fileId = fileId;
        if (replaceOutput) {
            NotifyClient(1, canonical);
            if (FAILED(folder->DeleteFile(0, fileId, -1)))
                return;
            record.fileId = 0;
            for (int i = 0; i < 3; ++i)
                NotifyClient(1, canonical);
            records.push_back(record);
            return;
        }
        long folderId = 0, version = 0;
        ThrowIfFailed(folder->GetId(&folderId));
        ThrowIfFailed(file->GetCurrentVersion(&version));
        record.folderId = folderId;
        record.version = version;
        VARIANT_BOOL checkedOut = VARIANT_FALSE;
        ThrowIfFailed(file->IsCheckedOut(&checkedOut));
        if (!checkedOut)
            ThrowIfFailed(file->CheckOut(folderId, 0, 0));
        record.toCheckIn = true;
        records.push_back(record);
    } catch (...) {
        // A registration that fails leaves the output unregistered.
    }
}

void TaskFileList::RegisterPrintedDocument(const std::wstring& documentPath, const std::wstring& label)
{
    TaskFileRecord record;
    record.label = label;
    record.extra = documentPath;
    record.source = currentSource;
    record.isPrintedDocument = true;
    records.push_back(record);
}

void TaskFileList::PrepareOutputForAdd(TaskFileRecord& record, IQorBatchAdd* add, const std::wstring& usedVariables,
                                       int& counted)
{
    const bool inside = IsUnderRoot(record.path) && record.underVaultRoot;
    if (inside)
        ++counted;
    if (usedVariables.empty()) {
        if (!inside)
            return;
        ScopedBstr local(record.path), folder(FolderOfPath(record.path));
        ThrowIfFailed(add->AddFileFromPath(local.get(), folder.get(), 0, nullptr, 0));
        return;
    }

    // The card values of the source fill the "%name%" markers of the output's name.
    std::wstring newPath = record.path;
    if (record.source) {
        ComPtr<IQorFile> file = RequireFileFromPath(vault.Get(), record.source->path);
        ComPtr<IQorCardVariables> cards;
        ThrowIfFailed(file->GetCardVariables(nullptr, &cards));
        ComPtr<IQorCardVariablesExtended> extended;
        if (!cards)
            ThrowComError(E_POINTER, L"The file has no card values.");
        ThrowIfFailed(cards.As(&extended));
        ScopedBstr configuration(record.label == L"All sheets" ? std::wstring(L"@") : record.label);
        size_t start = 0;
        while (start <= usedVariables.size()) {
            size_t end = usedVariables.find(L',', start);
            if (end == std::wstring::npos)
                end = usedVariables.size();
            const std::wstring name = usedVariables.substr(start, end - start);
            start = end + 1;
            if (name.empty())
                continue;
            ScopedBstr variable(name);
            ScopedVariant value;
            if (FAILED(extended->GetValueInFolder(variable.get(), configuration.get(), record.source->folderId,
                                                  value.put())))
                continue;
            const std::wstring marker = L"%" + name + L"%";
            const std::wstring with = IsEmptyValue(value.get()) ? std::wstring() : VariantToText(value.get());
            for (size_t at = newPath.find(marker); at != std::wstring::npos; at = newPath.find(marker, at + with.size()))
                newPath.replace(at, marker.size(), with);
        }
    }
    const std::wstring newFolder = FolderOfPath(newPath);
    const std::wstring newName = NameOfPath(newPath);
    if (!inside) {
        // Outside the vault the output is renamed where it is; a file that already has the new name is
        // never replaced, and the output then keeps its name.
        const std::wstring renamed = FolderOfPath(record.path) + L"\\" + newName;
        if (renamed != record.path && MoveFileExW(record.path.c_str(), renamed.c_str(), 0)) {
            record.path = renamed;
            ForgetOutputPaths();
        }
        return;
    }
    ScopedBstr local(record.path), folder(newFolder), name(newName);
    ThrowIfFailed(add->AddFileFromPath(local.get(), folder.get(), 0, name.get(), 64));
    record.path = newFolder + L"\\" + newName;
    ForgetOutputPaths();
}

HRESULT TaskFileList::AddOutputsToVault(IQorVault* host, IQorTaskInstance* instance, TaskScriptContext& context)
{
    if (records.empty())
        return S_OK;
    HRESULT hr = S_OK;
    ComPtr<IQorBatchAdd> add = CreateUtilityAs<IQorBatchAdd>(host, QorUtil_BatchAdd, hr);
    if (FAILED(hr)) {
        context.LogVaultError(hr, L"Creating QorUtil_BatchAdd interface.");
        return hr;
    }

    std::wstring usedVariables;
    try {
        usedVariables = ReadInstanceText(instance, L"UsedVariables");
    } catch (const _com_error& e) {
        context.LogVaultError(e.Error(), L"Adding files to the vault.");
        return e.Error();
    }
    int counted = 0;
    for (TaskFileRecord& record : records) {
        if (record.isPrintedDocument || record.toCheckIn || !FileExists(record.path))
            continue;
        try {
            PrepareOutputForAdd(record, add.Get(), usedVariables, counted);
        } catch (const _com_error& e) {
            Str text;
            text.Format(L"Adding file '%s' from path.", FolderOfPath(record.path).c_str());
            context.LogVaultError(e.Error(), text.Text());
            return e.Error();
        }
    }

    if (counted > 0) {
        TypedSafeArray<BatchAddResultRecord> rows = NoArray<BatchAddResultRecord>();
        hr = add->CommitAdd(0, rows.GetOutParam(), 0, 0, counted);
        if (FAILED(hr)) {
            context.LogVaultError(hr, L"Adding files to the vault. No permission to add files to the destination folder?");
            return hr;
        }
        // The records a row can name, by path: a row finds its records without comparing every one.
        PathIndex inVault;
        for (size_t i = 0; i < records.size(); ++i)
            if (!records[i].isPrintedDocument && records[i].underVaultRoot)
                inVault.Add(records[i].path, i);
        for (ULONG i = 0; i < rows.Count(); ++i) {
            BatchAddResultRecord& row = rows[i];
            const std::wstring rowPath = row.path ? row.path : L"";
            if (FAILED(row.result) && row.result != E_QOR_NAME_ALREADY_EXISTS) {
                context.LogVaultError(row.result, L"Error adding a file to the vault.");
                continue;
            }
            if (row.result == E_QOR_NAME_ALREADY_EXISTS) {
                ComPtr<IQorFile> file;
                ComPtr<IQorFolder> folder;
                ScopedBstr text(rowPath);
                hr = host->GetFileFromPath(text.get(), &file, &folder);
                if (FAILED(hr))
                    return hr;
                if (hr == S_OK && file && folder) {
                    long id = 0;
                    if (row.fileId < 1 && SUCCEEDED(file->GetId(&id)))
                        row.fileId = id;
                    if (row.folderId < 1 && SUCCEEDED(folder->GetId(&id)))
                        row.folderId = id;
                }
            }
            for (size_t at : inVault.Find(rowPath)) {
                TaskFileRecord& record = records[at];
                record.fileId = row.fileId;
                record.folderId = row.folderId;
                record.toCheckIn = true;
            }
        }
    }

    std::vector<QorIdPairRecord> toCheckIn;
    for (const TaskFileRecord& record : records) {
        if (record.toCheckIn)
            toCheckIn.push_back({record.fileId, record.folderId});
    }
    if (toCheckIn.empty())
        return S_OK;

    if (taskKind == 1) {
        hr = UpdateOutputCards(instance);
        if (SUCCEEDED(hr))
            hr = AddReferencesToSources(instance);
        if (FAILED(hr)) {
            context.LogVaultError(hr, L"Error creating references from source to destination file.");
            return hr;
        }
    }

    const wchar_t* failedStep = nullptr;
    hr = CheckInRecords(toCheckIn, &failedStep);
    if (FAILED(hr))
        context.LogVaultError(hr, failedStep);
    return hr;
}

HRESULT TaskFileList::CheckInRecords(const std::vector<QorIdPairRecord>& files, const wchar_t** failedStep)
{
    HRESULT hr = S_OK;
    ComPtr<IQorBatchCheckIn> checkIn = CreateUtilityAs<IQorBatchCheckIn>(vault.Get(), QorUtil_BatchCheckIn, hr);
    if (FAILED(hr)) {
        *failedStep = L"Checking in all checked out docs.";
        return hr;
    }
    *failedStep = L"Unlocking files.";
    try {
        TypedSafeArray<QorIdPairRecord> selection = IdPairArray(files);
        ScopedBstr comment{std::wstring(CheckInComment)};
        hr = checkIn->SetComment(comment.get());
        if (SUCCEEDED(hr))
            hr = checkIn->AddSelection(vault.Get(), selection.Array());
        ScopedVariant tree;
        if (SUCCEEDED(hr))
            hr = checkIn->CreateTree(0, 1, 0, tree.put());
        if (SUCCEEDED(hr))
            hr = checkIn->CheckIn(0, 0);
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
