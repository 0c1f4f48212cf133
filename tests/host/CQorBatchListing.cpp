// CQorBatchListing: the batch listing utility of the test vault, answering IQorBatchListing and
// IQorBatchListingColumns: the vault files among the paths and folders added, with their ids, latest
// version and, when columns are asked for, one text per column and the files they reference.
#include <atomic>
#include <set>
#include "DispatchStub.h"
#include "HostObjects.h"
#include "RecordArrays.h"

namespace testhost {

namespace {

// The columns the test host can fill, by name and kind.
struct ColumnName {
    const wchar_t* name;
    long kind;
};
const ColumnName kColumns[] = {
    {L"QorCol_Name", 1},
    {L"QorCol_Path", 5},
    {L"QorCol_Configuration", 21},
    {L"QorCol_ParentFileID", 28},
    {L"QorCol_ParentFileConfiguration", 29},
    {L"QorCol_QorListRetFileFlag", 30},
    {L"QorCol_AttachedVersion", 10000},
};

class CQorBatchListing final : public DispatchStub<IQorBatchListing>, public DispatchStub<IQorBatchListingColumns> {
public:
    explicit CQorBatchListing(std::shared_ptr<HostState> host) : m_host(std::move(host)) {}

    // IUnknown
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return ++m_refs; }
    STDMETHODIMP_(ULONG) Release() override;

    // IQorBatchListing
    STDMETHODIMP AddFile(VARIANT path, DATE modified, long reserved1, long reserved2) override;
    STDMETHODIMP CreateList(BSTR columns) override;
    // IQorBatchListingColumns
    STDMETHODIMP AddFile(VARIANT path, DATE modified, long reserved, BSTR configuration, long flags) override;
    STDMETHODIMP AddFolder(VARIANT folderId, long reserved, long flags) override;
    STDMETHODIMP CreateList(BSTR columns, long flags, SAFEARRAY** columnRecords, long reserved) override;
    // Both
    STDMETHODIMP GetList(SAFEARRAY** rows) override;

private:
    struct Entry {
        long fileId;
        std::wstring configuration;
    };
    struct Row {
        long fileId;
        std::wstring configuration;
        long parentId;  // 0 for a file that was added
        std::wstring parentConfiguration;
        long attachedVersion;  // of a reference; 0: the latest
    };
    ~CQorBatchListing() = default;
    void AddPath(const VARIANT& path, const wchar_t* configuration);
    void AddFolderFiles(long folderId, bool withSubFolders);
    void ListReferences(long fileId, const std::wstring& configuration, std::set<long>& seen);
    std::wstring ColumnText(const Row& row, long kind);

    std::atomic<ULONG> m_refs{1};
    std::shared_ptr<HostState> m_host;
    std::vector<Entry> m_entries;
    std::vector<long> m_columnKinds;
    std::vector<Row> m_rows;
    long m_flags = 0;
    bool m_created = false;
};

HRESULT CQorBatchListing::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) || IsEqualIID(riid, IID_IQorBatchListing))
        *out = static_cast<IQorBatchListing*>(this);
    else if (IsEqualIID(riid, IID_IQorBatchListingColumns))
        *out = static_cast<IQorBatchListingColumns*>(this);
    else
        return E_NOINTERFACE;
    AddRef();
    return S_OK;
}

ULONG CQorBatchListing::Release()
{
    ULONG refs = --m_refs;
    if (refs == 0)
        delete this;
    return refs;
}

// A path that is no vault file is left out of the list.
void CQorBatchListing::AddPath(const VARIANT& path, const wchar_t* configuration)
{
    if (path.vt != VT_BSTR)
        Fail(E_INVALIDARG, L"The path must be a text.");
    if (long fileId = m_host->model.FileIdFromPath(TextOf(path.bstrVal)))
        m_entries.push_back(Entry{fileId, TextOf(configuration)});
}

void CQorBatchListing::AddFolderFiles(long folderId, bool withSubFolders)
{
    for (long fileId : m_host->model.FileIds(folderId))
        m_entries.push_back(Entry{fileId, L""});
    if (withSubFolders)
        for (long subFolderId : m_host->model.SubFolderIds(folderId))
            AddFolderFiles(subFolderId, true);
}

HRESULT CQorBatchListing::AddFile(VARIANT path, DATE modified, long reserved1, long reserved2)
{
    return m_host->Run(L"IQorBatchListing::AddFile", Args(path, modified, reserved1, reserved2), [&] {
        AddPath(path, nullptr);
        return S_OK;
    });
}

HRESULT CQorBatchListing::AddFile(VARIANT path, DATE modified, long reserved, BSTR configuration, long flags)
{
    return m_host->Run(L"IQorBatchListingColumns::AddFile", Args(path, modified, reserved, configuration, flags), [&] {
        AddPath(path, configuration);
        return S_OK;
    });
}

// Flag 1: with the files of every subfolder.
HRESULT CQorBatchListing::AddFolder(VARIANT folderId, long reserved, long flags)
{
    return m_host->Run(L"IQorBatchListingColumns::AddFolder", Args(folderId, reserved, flags), [&] {
        if (folderId.vt != VT_I4)
            Fail(E_INVALIDARG, L"The folder id must be a 32-bit number.");
        m_host->model.Folder(folderId.lVal);
        AddFolderFiles(folderId.lVal, (flags & 1) != 0);
        return S_OK;
    });
}

// Without columns the rows carry no texts and no references are listed.
HRESULT CQorBatchListing::CreateList(BSTR columns)
{
    return m_host->Run(L"IQorBatchListing::CreateList", Args(columns), [&] {
        if (!TextOf(columns).empty())
            Fail(E_INVALIDARG, L"IQorBatchListing lists no columns.");
        m_columnKinds.clear();
        m_rows.clear();
        for (const Entry& entry : m_entries)
            m_rows.push_back(Row{entry.fileId, entry.configuration, 0, L"", 0});
        m_created = true;
        return S_OK;
    });
}

void CQorBatchListing::ListReferences(long fileId, const std::wstring& configuration, std::set<long>& seen)
{
    if (!seen.insert(fileId).second)
        return;
    for (const ReferenceRecord& reference : m_host->model.references)
        if (reference.fileId == fileId) {
            m_rows.push_back(Row{reference.sourceFileId, L"", fileId, configuration, reference.attachedVersion});
            ListReferences(reference.sourceFileId, L"", seen);
        }
    seen.erase(fileId);
}

// The columns are names, each after a line feed and "#"; a file added is followed by the files it
// references, depth first, each with its parent's id.
HRESULT CQorBatchListing::CreateList(BSTR columns, long flags, SAFEARRAY** columnRecords, long reserved)
{
    ResetOut(columnRecords);
    return m_host->Run(L"IQorBatchListingColumns::CreateList", Args(columns, flags, reserved), [&] {
        RequireOut(columnRecords);
        std::vector<long> kinds;
        std::vector<std::wstring> names;
        std::wstring text = TextOf(columns);
        for (size_t start = text.find(L"\n#"); start != std::wstring::npos;) {
            size_t end = text.find(L"\n#", start + 2);
            std::wstring name = text.substr(start + 2, end == std::wstring::npos ? std::wstring::npos : end - start - 2);
            long kind = 0;
            for (const ColumnName& column : kColumns)
                if (name == column.name)
                    kind = column.kind;
            if (!kind)
                Fail(E_INVALIDARG, L"Unknown column \"" + name + L"\".");
            kinds.push_back(kind);
            names.push_back(name);
            start = end;
        }
        m_columnKinds = kinds;
        m_flags = flags;
        m_rows.clear();
        for (const Entry& entry : m_entries) {
            m_rows.push_back(Row{entry.fileId, entry.configuration, 0, L"", 0});
            std::set<long> seen;
            ListReferences(entry.fileId, entry.configuration, seen);
        }
        m_created = true;

        SAFEARRAY* array = NewRecordArray(__uuidof(ListingColumnRecord), static_cast<ULONG>(kinds.size()));
        auto* records = static_cast<ListingColumnRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < kinds.size(); ++i) {
                records[i].columnKind = kinds[i];
                records[i].columnName = AllocText(names[i]);
            }
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        *columnRecords = array;
        return S_OK;
    });
}

std::wstring CQorBatchListing::ColumnText(const Row& row, long kind)
{
    const FileRecord& file = m_host->model.File(row.fileId);
    switch (kind) {
    case 1:
        return file.name;
    case 5:
        return m_host->model.FilePath(row.fileId);
    case 21:
        return row.configuration;
    case 28:
        return ArgNumber(row.parentId);
    case 29:
        return row.parentConfiguration;
    case 30:
        return ArgNumber(file.listFlags);
    default:
        // Flag 16 lists a reference with the version its parent was saved with, otherwise the latest.
        if ((m_flags & 16) && row.attachedVersion)
            return ArgNumber(row.attachedVersion);
        return ArgNumber(static_cast<long>(file.versions.size()));
    }
}

// One row per listed file, in list order; the caller destroys the array.
HRESULT CQorBatchListing::GetList(SAFEARRAY** rows)
{
    ResetOut(rows);
    return m_host->Run(L"IQorBatchListing::GetList", Args(), [&] {
        RequireOut(rows);
        if (!m_created)
            Fail(E_UNEXPECTED, L"GetList before CreateList.");
        SAFEARRAY* array = NewRecordArray(__uuidof(ListingRowRecord), static_cast<ULONG>(m_rows.size()));
        auto* records = static_cast<ListingRowRecord*>(array->pvData);
        try {
            for (size_t i = 0; i < m_rows.size(); ++i) {
                const FileRecord& file = m_host->model.File(m_rows[i].fileId);
                records[i].fileId = file.id;
                records[i].folderId = file.folderId;
                records[i].version = static_cast<long>(file.versions.size());
                SAFEARRAY* texts = SafeArrayCreateVector(VT_BSTR, 0, static_cast<ULONG>(m_columnKinds.size()));
                if (!texts)
                    Fail(E_OUTOFMEMORY, L"Out of memory.");
                records[i].columns.vt = VT_ARRAY | VT_BSTR;
                records[i].columns.parray = texts;
                auto* cells = static_cast<BSTR*>(texts->pvData);
                for (size_t c = 0; c < m_columnKinds.size(); ++c)
                    cells[c] = AllocText(ColumnText(m_rows[i], m_columnKinds[c]));
            }
        } catch (...) {
            SafeArrayDestroy(array);
            throw;
        }
        *rows = array;
        return S_OK;
    });
}

} // namespace

IQorBatchListing* NewBatchListing(std::shared_ptr<HostState> host)
{
    return new CQorBatchListing(std::move(host));
}

} // namespace testhost
