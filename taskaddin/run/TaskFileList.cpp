// TaskFileList: collecting the files of a command, access checks and the XML lists.
#include "run/TaskFileList.h"
#include <comdef.h>
#include <unordered_map>
#include "ComFailure.h"
#include "ComOwners.h"
#include "InstanceValues.h"
#include "TaskValues.h"
#include "run/TaskListXml.h"
#include "run/TaskPaths.h"
#include "TypedSafeArray.h"

using Microsoft::WRL::ComPtr;

namespace {

const wchar_t* const NativeExtensions[] = {L"dvxprt", L"dvxasm", L"dvxdrw"};

// The foreign types a convert or print task accepts besides the native ones.
const wchar_t* const TaskFileExtensions[] = {
    L"dvxprt", L"dvxasm",  L"dvxdrw",  L"drw",     L"asm",    L"dxf",    L"dwg", L"psd", L"ai",  L"lfp",
    L"dvxlfp", L"prtdot",  L"asmdot",  L"drwdot",  L"x_t",    L"x_b",    L"xmt_txt", L"xmt_bin", L"igs",
    L"iges",   L"step",    L"stp",     L"sat",     L"vda",    L"stl",    L"ogx", L"xpr", L"xas", L"ipt",
    L"iam",    L"par",     L"psm",     L"ckd",     L"emn",    L"brd",    L"bdf", L"idb", L"3dm",
};

template <size_t N>
bool ExtensionIn(const std::wstring& path, const wchar_t* const (&list)[N])
{
    // A path whose file name has no "." is typed by the whole path.
    const std::wstring extension = HasExtension(path) ? ExtensionOfPath(path) : path;
    for (const wchar_t* candidate : list) {
        if (EqualsNoCase(extension, candidate))
            return true;
    }
    return false;
}

// Whether a host position has reached its end; no position has none to walk. Raises a failing IsNull.
bool AtEnd(IQorPosition* position)
{
    VARIANT_BOOL atEnd = VARIANT_TRUE;
    if (position)
        ThrowIfFailed(position->IsNull(&atEnd), L"Could not list a folder.");
    return atEnd != VARIANT_FALSE;
}

}  // namespace

HRESULT TaskFileList::Init(IQorVault* newVault, int kind, bool replace)
{
    records.clear();
    ForgetOutputPaths();
    currentSource = nullptr;
    vault = newVault;
    taskKind = kind;
    replaceOutput = replace;
    ScopedBstr root;
    const HRESULT hr = vault ? vault->GetRootFolderPath(root.put()) : E_POINTER;
    if (SUCCEEDED(hr))
        vaultRoot = root.Text();
    return hr;
}

bool TaskFileList::IsUnderRoot(const std::wstring& path) const { return StartsWithNoCase(path, vaultRoot); }

void TaskFileList::CollectFiles(IQorVault* host, IQorTaskInstance* instance, SAFEARRAY* items,
                                TaskSourceFiles& result, bool prepare)
{
    if (taskKind == 0 && FAILED(ReadTaskKind(instance, taskKind)))
        taskKind = 0;
    // The items are read as file records only when they are a list of them.
    VARTYPE type = VT_EMPTY;
    if (items && (SafeArrayGetDim(items) != 1 || SafeArrayGetElemsize(items) != sizeof(CommandFileRecord) ||
                  FAILED(SafeArrayGetVartype(items, &type)) || type != VT_RECORD))
        ThrowComError(E_INVALIDARG, L"The items of the command are no list of files.");
    {
        TypedSafeArray<CommandFileRecord> list(TypedSafeArray<CommandFileRecord>::Attach{}, items, false);
        for (ULONG i = 0; i < list.Count(); ++i) {
            const CommandFileRecord& item = list[i];
            const std::wstring path = TextOf(item.path);
            if (item.objectKind == QorObject_File) {
                if (!HasExtension(path))
                    continue;
                auto record = std::make_unique<TaskFileRecord>();
                record->path = path;
                record->fileId = item.objectId;
                record->folderId = item.folderId;
                record->version = item.extraValue;
                record->configuration = TextOf(item.secondText);
                record->isNative = IsNativeFile(path);
                result.push_back(std::move(record));
            } else if (item.objectKind == QorObject_Folder) {
                ComPtr<IQorFolder> folder;
                ScopedBstr folderPath(path);
                const HRESULT hr = host->GetFolderFromPath(folderPath.get(), &folder);
                ThrowIfFailed(hr, L"Could not look up a vault folder.");
                if (hr == S_OK && folder)
                    CollectFolderFiles(folder.Get(), result);
            }
        }
    }
    if (!prepare)
        return;

    ComPtr<IDispatch> utility;
    ThrowIfFailed(host->CreateUtility(QorUtil_BatchGet, &utility), L"Could not create the batch get.");
    ComPtr<IQorBatchGet> get;
    ThrowIfFailed(utility.As(&get), L"Could not create the batch get.");
    for (const auto& record : result) {
        VARIANT version;
        VariantInit(&version);
        version.vt = VT_I4;
        version.lVal = record->version < 0 ? 0 : record->version;
        ThrowIfFailed(get->AddFile(host, record->fileId, record->folderId, version), L"Could not get a file.");
    }
    // Referenced files in the version the source references, or the latest.
    bool referencedVersions = false;
    ScopedVariant choice;
    if (GetTaskValue(instance, L"SourceRefs", choice.put()))
        referencedVersions = (TaskValueInteger(choice.get()) & 1) != 0;
    else if (GetTaskValue(instance, L"__printer_refversiontype", choice.put()))
        referencedVersions = TaskValueInteger(choice.get()) == 0;
    ThrowIfFailed(get->Prepare(0, referencedVersions ? VARIANT_TRUE : VARIANT_FALSE), L"Could not get the files.");
    ThrowIfFailed(get->GetFiles(0, 0), L"Could not get the files.");

    std::vector<TaskFileRecord> copies;
    for (const auto& record : result)
        copies.push_back(*record);
    ThrowIfFailed(ReadLatestVersions(copies), L"Could not read the latest versions.");
    for (size_t i = 0; i < copies.size(); ++i)
        result[i]->latestVersion = copies[i].latestVersion;
}

void TaskFileList::CollectFolderFiles(IQorFolder* folder, TaskSourceFiles& result)
{
    long folderId = 0;
    ThrowIfFailed(folder->GetId(&folderId), L"Could not read a folder id.");
    ComPtr<IQorPosition> position;
    ThrowIfFailed(folder->GetFirstFilePosition(&position), L"Could not list a folder.");
    while (!AtEnd(position.Get())) {
        ComPtr<IQorFile> file;
        ThrowIfFailed(folder->GetNextFile(position.Get(), &file), L"Could not list a folder.");
        if (!file)
            ThrowComError(E_POINTER, L"The folder listed no file.");
        auto record = std::make_unique<TaskFileRecord>();
        ScopedBstr path;
        ThrowIfFailed(file->GetLocalPathInFolder(folderId, path.put()), L"Could not read a file path.");
        record->path = path.Text();
        long fileId = 0, version = 0;
        ThrowIfFailed(file->GetId(&fileId), L"Could not read a file id.");
        ThrowIfFailed(file->GetCurrentVersion(&version), L"Could not read a file version.");
        record->fileId = fileId;
        record->version = version;
        record->folderId = folderId;
        record->isNative = IsNativeFile(record->path);
        if (taskKind != 1 || IsTaskFileType(record->path, 1))
            result.push_back(std::move(record));
    }
    ComPtr<IQorPosition> subPosition;
    ThrowIfFailed(folder->GetFirstSubFolderPosition(&subPosition), L"Could not list a folder.");
    while (!AtEnd(subPosition.Get())) {
        ComPtr<IQorFolder> sub;
        ThrowIfFailed(folder->GetNextSubFolder(subPosition.Get(), &sub), L"Could not list a folder.");
        if (!sub)
            ThrowComError(E_POINTER, L"The folder listed no sub-folder.");
        CollectFolderFiles(sub.Get(), result);
    }
}

HRESULT TaskFileList::ReadTaskKind(IQorTaskInstance* instance, int& kind)
{
    if (!instance)
        return E_POINTER;
    ScopedVariant value;
    ScopedBstr name{std::wstring(L"__type")};
    const HRESULT hr = instance->GetValue(name.get(), value.put());
    if (FAILED(hr))
        return hr;
    kind = hr == S_FALSE ? 3 : TaskValueInteger(value.get());
    return S_OK;
}

HRESULT TaskFileList::ReadLatestVersions(std::vector<TaskFileRecord>& files)
{
    ComPtr<IDispatch> utility;
    HRESULT hr = vault ? vault->CreateUtility(QorUtil_BatchListing, &utility) : E_POINTER;
    if (FAILED(hr))
        return hr;
    ComPtr<IQorBatchListing> listing;
    hr = utility.As(&listing);
    if (FAILED(hr))
        return hr;
    for (const TaskFileRecord& file : files) {
        VARIANT path;
        VariantInit(&path);
        path.vt = VT_BSTR;
        path.bstrVal = SysAllocString(file.path.c_str());
        hr = listing->AddFile(path, 0.0, 0, 0);
        VariantClear(&path);
        if (FAILED(hr))
            return hr;
    }
    ScopedBstr columns{std::wstring()};
    hr = listing->CreateList(columns.get());
    if (FAILED(hr))
        return hr;
    TypedSafeArray<ListingRowRecord> rows(TypedSafeArray<ListingRowRecord>::Attach{}, nullptr, true);
    hr = listing->GetList(rows.GetOutParam());
    if (FAILED(hr))
        return hr;
    // The first row of each file id gives its version.
    std::unordered_map<long, long> latest;
    for (ULONG i = 0; i < rows.Count(); ++i)
        latest.emplace(rows[i].fileId, rows[i].version);
    for (TaskFileRecord& file : files) {
        const auto found = latest.find(file.fileId);
        if (found != latest.end())
            file.latestVersion = found->second;
    }
    return hr;
}

bool TaskFileList::IsNativeFile(const std::wstring& path) { return ExtensionIn(path, NativeExtensions); }

bool TaskFileList::IsTaskFileType(const std::wstring& path, int kind)
{
    return (kind != 1 && kind != 2) || ExtensionIn(path, TaskFileExtensions);
}

bool TaskFileList::CanAccessVaultPath(std::wstring& path)
{
    for (size_t at = path.find(L"<VaultPath>"); at != std::wstring::npos;
         at = path.find(L"<VaultPath>", at + vaultRoot.size())) {
        path.replace(at, 11, vaultRoot);
    }
    if (!vault)
        return true;
    ComPtr<IQorFile> file;
    ComPtr<IQorFolder> folder;
    ScopedBstr text(path);
    const HRESULT hr = vault->GetFileFromPath(text.get(), &file, &folder);
    if (hr == E_QOR_PERMISSION_DENIED)
        return false;
    if (hr != S_OK || !file || !folder)
        return true;
    long fileId = 0;
    VARIANT_BOOL granted = VARIANT_TRUE;
    if (SUCCEEDED(file->GetId(&fileId)) && SUCCEEDED(folder->HasPermission(1, fileId, &granted)))
        return granted != VARIANT_FALSE;
    return true;
}

HRESULT TaskFileList::ReadList(IQorTaskInstance* instance, std::vector<TaskFileRecord>& files, bool outputList)
{
    try {
        ScopedVariant value;
        ScopedBstr name{std::wstring(outputList ? L"__output_list" : L"__selection_list")};
        const HRESULT hr = instance->GetValue(name.get(), value.put());
        if (hr != S_OK)
            return hr;
        const std::wstring text = TaskValueText(value.get());
        ParseListXml(CreateListDocument().Get(), text, files);
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

HRESULT TaskFileList::WriteList(IQorTaskInstance* instance, int kind, const TaskSourceFiles* selection)
{
    try {
        ComPtr<IXMLDOMDocument> document = CreateListDocument();
        std::wstring text;
        if (selection) {
            std::vector<TaskFileRecord> copies;
            for (const auto& record : *selection)
                copies.push_back(*record);
            text = BuildListXml(document.Get(), copies, kind);
        } else {
            text = BuildListXml(document.Get(), records, kind);
        }
        VARIANT value;
        VariantInit(&value);
        value.vt = VT_BSTR;
        value.bstrVal = SysAllocStringLen(text.c_str(), static_cast<UINT>(text.size()));
        ScopedBstr name{std::wstring(selection ? L"__selection_list" : L"__output_list")};
        const HRESULT hr = instance->SetValue(name.get(), value);
        VariantClear(&value);
        return hr;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
