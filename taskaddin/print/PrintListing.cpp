// RunPrintListing and LocalFileDate.
#include "print/PrintListing.h"
#include "ComFailure.h"
#include "ComOwners.h"

namespace {

// Turns the command's file array into a vault listing. A batch utility is obtained from the vault,
// every file or folder record is added to it, and only after that is the list created and its rows
// fetched. The same loop gathers the record ids in the items' sets. Each failure leaves as a COM
// exception, so a caller that catches one can find the sets partly filled.
const wchar_t kListingColumns[] = L"\n#QorCol_Name\n#QorCol_Path\n#QorCol_Configuration\n#QorCol_ParentFileID"
                                  L"\n#QorCol_ParentFileConfiguration\n#QorCol_QorListRetFileFlag"
                                  L"\n#QorCol_AttachedVersion";
const LONG kLatestFlags = 14;
// This is 14 with bit 16 added, so the attached listing keeps the flags of the latest one.
const LONG kAttachedFlags = 30;

// The interface T of `object`; raises E_NOINTERFACE when it has none.
template <class T, class U>
ComPtr<T> RequireInterface(U* object)
{
    ComPtr<T> result = QueryAs<T>(object);
    if (!result)
        ThrowComError(E_NOINTERFACE, nullptr);
    return result;
}

} // namespace

DATE LocalFileDate(const wchar_t* path)
{
    if (!path || !*path)
        return 0.0;
    WIN32_FILE_ATTRIBUTE_DATA data{};
    FILETIME local{};
    SYSTEMTIME time{};
    // The order matters, as each call fills the input of the next one.
    if (!GetFileAttributesExW(path, GetFileExInfoStandard, &data) ||
        !FileTimeToLocalFileTime(&data.ftLastWriteTime, &local) || !FileTimeToSystemTime(&local, &time))
        return 0.0;
    // Clearing the lowest bit takes 37 seconds to 36 and leaves 36 alone, so the minutes never
    // change.
    time.wSecond &= ~1;
    time.wMilliseconds = 0;
    DATE date = 0.0;
    return SystemTimeToVariantTime(&time, &date) ? date : 0.0;
}

void RunPrintListing(IQorVault* vault, SAFEARRAY* files, bool latest, PrintUIItems& items,
                     TypedSafeArray<ListingColumnRecord>& columns, TypedSafeArray<ListingRowRecord>& rows)
{
    items.fileIds.clear();
    items.folderIds.clear();
    if (!vault)
        ThrowComError(E_POINTER, nullptr);
    ComPtr<IQorVaultNewer> newer = RequireInterface<IQorVaultNewer>(vault);
    ComPtr<IDispatch> utility;
    ThrowIfFailed(newer->CreateUtility(QorUtil_BatchListing, &utility));
    ComPtr<IQorBatchListingColumns> listing = RequireInterface<IQorBatchListingColumns>(utility.Get());

    // The array stays the caller's: the dialog lists it again on later reloads, so this view must
    // not destroy it.
    TypedSafeArray<CommandFileRecord> records(TypedSafeArray<CommandFileRecord>::Attach{}, files, false);
    const ULONG count = files ? records.Count() : 0;
    for (ULONG i = 0; i < count; ++i) {
        const CommandFileRecord& record = records[i];
        // Records of a kind other than 1 or 2 are passed over without an error.
        if (record.objectKind == 1) {
            items.fileIds.insert(record.objectId);
            ScopedVariant path;
            VARIANT* text = path.put();
            text->vt = VT_BSTR;
            text->bstrVal = SysAllocString(record.path ? record.path : L"");
            if (!text->bstrVal)
                ThrowComError(E_OUTOFMEMORY, nullptr);
            ScopedBstr noConfiguration{std::wstring()};
            ThrowIfFailed(listing->AddFile(path.get(), LocalFileDate(record.path), 0, noConfiguration.get(), 1));
        } else if (record.objectKind == 2) {
            items.folderIds.insert(record.objectId);
            VARIANT folderId;
            folderId.vt = VT_I4;
            folderId.lVal = record.objectId;
            ThrowIfFailed(listing->AddFolder(folderId, 0, 1));
        }
    }
    ScopedBstr names{std::wstring(kListingColumns)};
    ThrowIfFailed(listing->CreateList(names.get(), latest ? kLatestFlags : kAttachedFlags,
                                      columns.GetOutParam(), 0));
    ThrowIfFailed(listing->GetList(rows.GetOutParam()));
}
