// TaskFileList: registering the outputs of a run and adding them to the vault, with the task log.
#include "TaskFileList.h"
#include <comdef.h>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "ScriptText.h"
#include "Str.h"
#include "TaskPaths.h"
#include "TaskScriptContext.h"
#include "TypedSafeArray.h"

using Microsoft::WRL::ComPtr;

namespace {

const wchar_t CheckInComment[] = L"DRAVEX Task Add-in";

// A new array of id pairs for the host.
TypedSafeArray<QorIdPairRecord> IdPairArray(const std::vector<QorIdPairRecord>& pairs)
{
    TypedSafeArray<QorIdPairRecord> array(static_cast<ULONG>(pairs.size()));
    for (ULONG i = 0; i < pairs.size(); ++i)
        array[i] = pairs[i];
    return array;
}

// An array slot for a host call that returns a new array.
template <class T>
TypedSafeArray<T> NoArray()
{
    return TypedSafeArray<T>(typename TypedSafeArray<T>::Attach{}, nullptr, true);
}

template <class T>
ComPtr<T> CreateUtilityAs(IQorVault* vault, QorUtilKind kind, HRESULT& hr)
{
    ComPtr<IDispatch> utility;
    ComPtr<T> typed;
    hr = vault ? vault->CreateUtility(kind, &utility) : E_POINTER;
    if (SUCCEEDED(hr))
        hr = utility ? utility.As(&typed) : E_POINTER;
    return typed;
}

VARIANT MakeBstrVariant(const std::wstring& text)
{
    VARIANT v;
    VariantInit(&v);
    v.vt = VT_BSTR;
    v.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
    return v;
}

bool IsEmptyValue(const VARIANT& value)
{
    return value.vt == VT_EMPTY || value.vt == VT_NULL || (value.vt == VT_BSTR && SysStringLen(value.bstrVal) == 0);
}

struct CardRule {
    long destinationId = 0;
    long sourceId = 0;
    int kind = 0;
    std::wstring text;
};

// The vault's variable ids by name, from its variable manager.
long VariableId(IQorVariableMgr* manager, const std::wstring& name)
{
    ComPtr<IQorPosition> position;
    if (!manager || FAILED(manager->GetFirstVariablePosition(&position)))
        return 0;
    for (;;) {
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        if (!position || FAILED(position->IsNull(&atEnd)) || atEnd != VARIANT_FALSE)
            return 0;
        ComPtr<IQorVariable> variable;
        if (FAILED(manager->GetNextVariable(position.Get(), &variable)) || !variable)
            return 0;
        ScopedBstr variableName;
        long id = 0;
        if (SUCCEEDED(variable->GetName(variableName.put())) && variableName.Text() == name &&
            SUCCEEDED(variable->GetId(&id)))
            return id;
    }
}

// "FileCardData": one rule per line, "destination;kind;value".
std::vector<CardRule> ReadCardRules(IQorVault* vault, const std::wstring& data)
{
    std::vector<CardRule> rules;
    ComPtr<IQorVariableMgr> manager;
    if (vault)
        vault->QueryInterface(IID_IQorVariableMgr, reinterpret_cast<void**>(manager.GetAddressOf()));
    size_t start = 0;
    while (start <= data.size()) {
        size_t end = data.find(L'\n', start);
        if (end == std::wstring::npos)
            end = data.size();
        std::wstring line = data.substr(start, end - start);
        start = end + 1;
        if (!line.empty() && line.back() == L'\r')
            line.pop_back();
        const size_t first = line.find(L';');
        const size_t second = first == std::wstring::npos ? std::wstring::npos : line.find(L';', first + 1);
        if (line.empty() || second == std::wstring::npos)
            continue;
        CardRule rule;
        rule.destinationId = VariableId(manager.Get(), line.substr(0, first));
        rule.kind = _wtoi(line.substr(first + 1, second - first - 1).c_str());
        rule.text = line.substr(second + 1);
        if (rule.kind == 100) {
            rule.sourceId = VariableId(manager.Get(), rule.text);
            if (rule.sourceId == 0)
                continue;
        }
        rules.push_back(rule);
    }
    return rules;
}

// The card value of a source variable in one configuration; false when the source has none.
bool FindVersionValue(TypedSafeArray<VersionValueRecord>& values, long variableId, const std::wstring& configuration,
                      VARIANT& out)
{
    for (ULONG i = 0; i < values.Count(); ++i) {
        const VersionValueRecord& v = values[i];
        const std::wstring valueConfiguration = v.configuration ? v.configuration : L"";
        if (v.variableId == variableId && EqualsNoCase(valueConfiguration, configuration))
            return SUCCEEDED(VariantCopy(&out, const_cast<VARIANT*>(&v.value)));
    }
    return false;
}

}  // namespace

void TaskFileList::RegisterOutput(const std::wstring& path, const std::wstring& label)
{
    if (path.empty())
        return;
    try {
        const std::wstring canonical = CanonicalPath(path);
        for (const TaskFileRecord& record : records) {
            if (!record.isPrintedDocument && EqualsNoCase(CanonicalPath(record.path), canonical))
                return;
        }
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
        // Outside the vault the output is renamed where it is.
        const std::wstring renamed = FolderOfPath(record.path) + L"\\" + newName;
        if (renamed != record.path && MoveFileExW(record.path.c_str(), renamed.c_str(), MOVEFILE_REPLACE_EXISTING))
            record.path = renamed;
        return;
    }
    ScopedBstr local(record.path), folder(newFolder), name(newName);
    ThrowIfFailed(add->AddFileFromPath(local.get(), folder.get(), 0, name.get(), 64));
    record.path = newFolder + L"\\" + newName;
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
            for (TaskFileRecord& record : records) {
                if (!record.isPrintedDocument && record.underVaultRoot && EqualsNoCase(record.path, rowPath)) {
                    record.fileId = row.fileId;
                    record.folderId = row.folderId;
                    record.toCheckIn = true;
                }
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

HRESULT TaskFileList::UpdateOutputCards(IQorTaskInstance* instance)
{
    try {
        const std::vector<CardRule> rules = ReadCardRules(vault.Get(), ReadInstanceText(instance, L"FileCardData"));
        if (rules.empty())
            return S_OK;
        HRESULT hr = S_OK;
        ComPtr<IQorBatchCardUpdate> update =
            CreateUtilityAs<IQorBatchCardUpdate>(vault.Get(), QorUtil_BatchCardUpdate, hr);
        if (FAILED(hr))
            return hr;
        for (const TaskFileRecord& record : records) {
            if (!record.toCheckIn || record.isLogFile || !record.source)
                continue;
            TaskFileRecord& source = *record.source;
            ComPtr<IQorFile> file = RequireFileFromPath(vault.Get(), source.path);
            ComPtr<IQorCardVariables> cards;
            ThrowIfFailed(file->GetCardVariables(nullptr, &cards));
            ComPtr<IQorVersionValues> versionValues;
            if (!cards)
                ThrowComError(E_POINTER, L"The file has no card values.");
            ThrowIfFailed(cards.As(&versionValues));
            VARIANT number;
            VariantInit(&number);
            number.vt = VT_I4;
            number.lVal = source.version;
            TypedSafeArray<VersionValueRecord> values = NoArray<VersionValueRecord>();
            VersionInfoRecord info{};
            hr = versionValues->GetVersionValues(number, source.folderId, values.GetOutParam(), &info);
            ScopedBstr infoRevision, infoState;
            *infoRevision.put() = info.revision;
            *infoState.put() = info.workflowState;
            ThrowIfFailed(hr, L"Could not read the version values.");
            source.latestVersion = info.version;
            source.revision = infoRevision.Text();
            source.workflowState = infoState.Text();

            for (const CardRule& rule : rules) {
                ScopedVariant value;
                VARIANT& v = value.get();
                switch (rule.kind) {
                case 1: v = MakeBstrVariant(source.path); break;
                case 2: v = MakeBstrVariant(FolderOfPath(source.path)); break;
                case 3: v = MakeBstrVariant(record.label); break;
                case 4: v = MakeBstrVariant(source.revision); break;
                case 5:
                    v.vt = VT_I4;
                    v.lVal = (source.version == 0 || source.version == -1) ? source.latestVersion : source.version;
                    break;
                case 6: v = MakeBstrVariant(source.workflowState); break;
                case 7: {
                    SYSTEMTIME now{};
                    GetLocalTime(&now);
                    v.vt = VT_DATE;
                    SystemTimeToVariantTime(&now, &v.date);
                    break;
                }
                case 8: v = MakeBstrVariant(rule.text); break;
                case 100: {
                    const std::wstring configuration = source.isNative ? record.label : std::wstring();
                    const bool found = FindVersionValue(values, rule.sourceId, configuration, v);
                    if (source.isNative && (!found || IsEmptyValue(v))) {
                        VariantClear(&v);
                        FindVersionValue(values, rule.sourceId, L"@", v);
                    }
                    break;
                }
                default: break;
                }
                if (v.vt == VT_EMPTY)
                    continue;
                hr = update->SetFileValue(record.fileId, rule.destinationId, v, nullptr, 1);
                if (FAILED(hr))
                    return hr;
            }
        }
        TypedSafeArray<CardUpdateErrorRecord> errors = NoArray<CardUpdateErrorRecord>();
        return update->Commit(errors.GetOutParam(), nullptr);
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT TaskFileList::AddReferencesToSources(IQorTaskInstance* instance)
{
    try {
        if (!ReadInstanceBool(instance, L"RefToSource", false))
            return S_OK;
        HRESULT hr = S_OK;
        ComPtr<IQorBatchReferences> references =
            CreateUtilityAs<IQorBatchReferences>(vault.Get(), QorUtil_BatchReferences, hr);
        if (FAILED(hr))
            return hr;
        for (const TaskFileRecord& record : records) {
            if (!record.toCheckIn || record.isLogFile || !record.source)
                continue;
            TypedSafeArray<QorIdPairRecord> source = IdPairArray({{record.source->fileId, record.source->folderId}});
            hr = references->AddReferences(record.fileId, source.Array());
            if (FAILED(hr))
                return hr;
        }
        VARIANT_BOOL needsCommit = VARIANT_FALSE;
        hr = references->Prepare(0, &needsCommit);
        if (SUCCEEDED(hr) && needsCommit)
            hr = references->Commit();
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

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
    try {
        const std::wstring canonical = CanonicalPath(path);
        ComPtr<IQorFile> file;
        ComPtr<IQorFolder> folder;
        ScopedBstr text(canonical);
        HRESULT hr = vault ? vault->GetFileFromPath(text.get(), &file, &folder) : E_POINTER;
        if (FAILED(hr))
            return hr;
        TaskFileRecord record;
        record.path = path;
        record.isLogFile = true;
        record.underVaultRoot = IsUnderRoot(canonical);
        if (hr == S_OK && file && folder) {
            long id = 0;
            ThrowIfFailed(file->GetId(&id));
            record.fileId = id;
            ThrowIfFailed(folder->GetId(&id));
            record.folderId = id;
        } else {
            ComPtr<IQorBatchAdd> add = CreateUtilityAs<IQorBatchAdd>(vault.Get(), QorUtil_BatchAdd, hr);
            if (FAILED(hr))
                return hr;
            ScopedBstr local(canonical), destination(FolderOfPath(canonical));
            ThrowIfFailed(add->AddFileFromPath(local.get(), destination.get(), 0, nullptr, 0));
            TypedSafeArray<BatchAddResultRecord> rows = NoArray<BatchAddResultRecord>();
            ThrowIfFailed(add->CommitAdd(0, rows.GetOutParam(), 0, 0, 1), L"Could not add the task log.");
            if (rows.Count() > 0) {
                ThrowIfFailed(rows[0].result, L"Could not add the task log.");
                record.fileId = rows[0].fileId;
                record.folderId = rows[0].folderId;
            }
        }
        const wchar_t* failedStep = nullptr;
        hr = CheckInRecords({{record.fileId, record.folderId}}, &failedStep);
        records.push_back(record);
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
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
