// PrintUIItems.
#include "print/PrintUIItems.h"
#include <map>
#include <vector>
#include "ComFailure.h"
#include "ComOwners.h"
#include "run/TaskFileList.h"
#include "TaskKind.h"
#include "TypedSafeArray.h"

namespace {

// Turns the rows of a listing into items joined by parent and child links, and the ticked items
// into the command's file array. Build reads each row's texts by column kind, makes one item per
// file id and configuration, and links the items only after the last row, because a child's row
// may come before its parent's. The item lists hold counted references while the lookup maps hold
// plain pointers, so a map can be used only as long as a list keeps its items. MakeSelectedFiles
// works from the ticks as they stand when it is called.
const LONG kNameColumn = 1;
const LONG kPathColumn = 5;
const LONG kConfigurationColumn = 21;
const LONG kParentIdColumn = 28;
const LONG kParentConfigurationColumn = 29;
const LONG kReturnFlagsColumn = 30;
const LONG kAttachedVersionColumn = 10000;

bool SameText(const std::wstring& a, const std::wstring& b)
{
    // The lengths are passed, so the whole strings are compared, and the comparison is ordinal:
    // the user's language does not change which configurations count as the same.
    return CompareStringOrdinal(a.c_str(), static_cast<int>(a.size()), b.c_str(), static_cast<int>(b.size()),
                                TRUE) == CSTR_EQUAL;
}

// The texts of one row by column kind; a kind the listing lacks, or outside the row's array, reads as "".
class RowTexts {
public:
    RowTexts(const std::map<LONG, LONG>& indexByKind, SAFEARRAY* texts) : m_indexByKind(indexByKind), m_texts(texts)
    {
        SafeArrayGetLBound(texts, 1, &m_lower);
        SafeArrayGetUBound(texts, 1, &m_upper);
    }
    std::wstring Text(LONG kind) const
    {
        auto found = m_indexByKind.find(kind);
        // The column's place in the listing serves directly as the index into the row's array: the
        // third column record is read at index 2. With the initial bounds 0 and -1 no index fits,
        // so an array whose bounds cannot be read gives empty texts.
        if (found == m_indexByKind.end() || found->second < m_lower || found->second > m_upper)
            return L"";
        LONG index = found->second;
        ScopedBstr text;
        if (FAILED(SafeArrayGetElement(m_texts, &index, text.put())) || !text.get())
            return L"";
        return std::wstring(text.get(), SysStringLen(text.get()));
    }
    // An empty or missing text reads as 0, which Build takes as "no parent" for the parent id and
    // as no flags for the return flags.
    LONG Number(LONG kind) const { return wcstol(Text(kind).c_str(), nullptr, 10); }

private:
    const std::map<LONG, LONG>& m_indexByKind;
    SAFEARRAY* m_texts;
    LONG m_lower = 0, m_upper = -1;
};

bool IsBstrArray(const VARIANT& value)
{
    // The type must match exactly and have one dimension, because Text reads each element into a
    // BSTR with a single index.
    return value.vt == (VT_ARRAY | VT_BSTR) && value.parray && SafeArrayGetDim(value.parray) == 1;
}

// The folder of a listed file: the full path without the name when it ends in "\" + name (ignoring case), else the
// full path up to its last "\"; trailing "\" removed. Empty for a path of one character or none.
std::wstring FolderOf(const std::wstring& fullPath, const std::wstring& name)
{
    if (fullPath.size() <= 1)
        return L"";
    std::wstring folder;
    const size_t cut = fullPath.size() - name.size();
    // The size test comes before the uses of `cut`, which wraps around when the name is longer
    // than the path. For "C:\Jobs\a.prt" and the name "A.PRT", `cut` is 13 - 5 = 8, the character
    // at 7 is the backslash, and the folder ends up as "C:\Jobs".
    if (!name.empty() && fullPath.size() > name.size() && fullPath[cut - 1] == L'\\' &&
        SameText(fullPath.substr(cut), name))
        folder = fullPath.substr(0, cut);
    else {
        const size_t slash = fullPath.find_last_of(L'\\');
        folder = slash == std::wstring::npos ? L"" : fullPath.substr(0, slash);
    }
    while (!folder.empty() && folder.back() == L'\\')
        folder.pop_back();
    return folder;
}

// The items of a listing by file id and configuration (ignoring case), so that a listing is built in time
// that grows with its rows.
class ItemIndex {
public:
    void Add(FileInfo* item) { m_items.emplace(Key(item->fileId, item->configuration), item); }
    FileInfo* Find(LONG fileId, const std::wstring& configuration) const
    {
        auto found = m_items.find(Key(fileId, configuration));
        return found == m_items.end() ? nullptr : found->second;
    }

private:
    static std::pair<LONG, std::wstring> Key(LONG fileId, std::wstring configuration)
    {
        // The key holds an upper-case copy, so "Default" and "DEFAULT" find the same item while
        // the item keeps its own spelling.
        if (!configuration.empty())
            CharUpperBuffW(&configuration[0], static_cast<DWORD>(configuration.size()));
        return {fileId, std::move(configuration)};
    }
    std::map<std::pair<LONG, std::wstring>, FileInfo*> m_items;
};

// Whether `ancestor` is `item` or lies above it through the links made so far.
bool IsAncestorOrSelf(const FileInfo* ancestor, const FileInfo* item,
                      const std::map<const FileInfo*, std::vector<const FileInfo*>>& parents)
{
    std::vector<const FileInfo*> pending{item};
    std::set<const FileInfo*> seen;
    while (!pending.empty()) {
        const FileInfo* current = pending.back();
        pending.pop_back();
        if (current == ancestor)
            return true;
        // A file with several parents can be reached by more than one way up; `seen` keeps its
        // parents from being walked again.
        if (!seen.insert(current).second)
            continue;
        auto found = parents.find(current);
        if (found != parents.end())
            pending.insert(pending.end(), found->second.begin(), found->second.end());
    }
    return false;
}

} // namespace

FileInfo* FindFileInfo(const Lst<RefPtr<FileInfo>>& items, LONG fileId, const std::wstring& configuration)
{
    // Walks the list from its head, so the cost grows with its length; Build does its many lookups
    // through ItemIndex instead.
    for (auto* node = items.GetHead(); node; node = node->next)
        if (node->element->fileId == fileId && SameText(node->element->configuration, configuration))
            return node->element.Get();
    return nullptr;
}

void PrintUIItems::Build(const ListingColumnRecord* columns, ULONG columnCount, const ListingRowRecord* rows,
                         ULONG rowCount, LONG autoSelectRefsType)
{
    std::map<LONG, LONG> indexByKind;
    for (ULONG i = 0; i < columnCount; ++i)
        indexByKind.emplace(columns[i].columnKind, static_cast<LONG>(i));
    const bool tickDrawings = autoSelectRefsType == 1 || autoSelectRefsType == 3;
    const bool tickParts = autoSelectRefsType == 2 || autoSelectRefsType == 3;

    // These references keep the old items alive once m_items is cleared; previousIndex only points
    // to them.
    Lst<RefPtr<FileInfo>> previous;
    ItemIndex previousIndex;
    for (auto* node = m_items.GetHead(); node; node = node->next) {
        previous.AddTail(node->element);
        previousIndex.Add(node->element.Get());
    }
    m_items.RemoveAll();
    m_roots.RemoveAll();
    ItemIndex index;

    std::vector<Ref> refs;
    for (ULONG r = 0; r < rowCount; ++r) {
        const ListingRowRecord& row = rows[r];
        if (!IsBstrArray(row.columns))
            continue;
        const RowTexts texts(indexByKind, row.columns.parray);
        RefPtr<FileInfo> item(new FileInfo);
        item->fileId = row.fileId;
        item->configuration = texts.Text(kConfigurationColumn);
        const LONG parentId = texts.Number(kParentIdColumn);
        // The link is noted before the test for a repeated item: a file used by two parents comes
        // in two rows, which give one item but two links.
        if (parentId != 0)
            refs.push_back({row.fileId, parentId, item->configuration, texts.Text(kParentConfigurationColumn)});
        if (index.Find(item->fileId, item->configuration))
            continue;

        item->folderId = row.folderId;
        item->returnFlags = texts.Number(kReturnFlagsColumn);
        item->name = texts.Text(kNameColumn);
        item->print = false;
        if (TaskFileList::IsTaskFileType(item->name, PrintTaskKind)) {
            item->state = 0;
        } else {
            item->state = 2;
            item->statusMessage = L"Unsupported File Format";
        }
        item->version = texts.Number(kAttachedVersionColumn);
        item->secondVersion = row.version;
        if (item->state == 0) {
            // A file named by the command, or lying in one of its folders, is ticked whatever the
            // reference choice is. For the others a choice of 1 ticks a drawing and leaves a part
            // unticked, 2 does the reverse and 3 ticks both.
            if (fileIds.count(item->fileId) || folderIds.count(item->folderId))
                item->print = true;
            else
                item->print = (item->returnFlags & FileInfo::kDrawingFlag) ? tickDrawings : tickParts;
        }
        if (parentId == 0)
            m_roots.AddTail(item);
        m_items.AddTail(item);
        index.Add(item.Get());
        item->folderPath = FolderOf(texts.Text(kPathColumn), item->name);
        // Comes after the starting tick is set, so that the tick from the previous listing wins
        // over it.
        if (FileInfo* before = previousIndex.Find(item->fileId, item->configuration))
            item->print = before->print;
    }
    // The pointers are dropped before the references that keep their items alive.
    previousIndex = ItemIndex();
    previous.RemoveAll();

    // Each link joins two listed items; one that would make an item its own ancestor is left out, so that a
    // reference cycle neither keeps the items alive nor makes a tree without end.
    std::map<const FileInfo*, std::vector<const FileInfo*>> parents;
    for (const Ref& ref : refs) {
        FileInfo* child = index.Find(ref.childId, ref.childConfiguration);
        FileInfo* parent = index.Find(ref.parentId, ref.parentConfiguration);
        // If B already hangs under A and a row names B as the parent of A, the walk up from B
        // reaches A and the link is skipped. An item named as its own parent is caught at the
        // first step.
        if (!child || !parent || IsAncestorOrSelf(child, parent, parents))
            continue;
        parents[child].push_back(parent);
        if (child->returnFlags & FileInfo::kDrawingFlag)
            parent->secondList.AddTail(RefPtr<FileInfo>(child));
        else
            parent->firstList.AddTail(RefPtr<FileInfo>(child));
    }
}

int PrintUIItems::CountTicked() const
{
    int count = 0;
    for (auto* node = m_items.GetHead(); node; node = node->next)
        count += node->element->print ? 1 : 0;
    return count;
}

SAFEARRAY* PrintUIItems::MakeSelectedFiles() const
{
    // The size comes from the same flag that the loop below tests, which keeps `index` inside the
    // array.
    TypedSafeArray<CommandFileRecord> files(static_cast<ULONG>(CountTicked()));
    ULONG index = 0;
    for (auto* node = m_items.GetHead(); node; node = node->next) {
        const FileInfo& item = *node->element;
        if (!item.print)
            continue;
        CommandFileRecord& record = files[index++];
        record.objectId = item.fileId;
        record.folderId = item.folderId;
        record.path = SysAllocString((item.folderPath + L"\\" + item.name).c_str());
        record.secondText = SysAllocString(item.configuration.c_str());
        // An empty configuration still gives a BSTR of length 0, so null here means that memory
        // ran out. The raise leaves before Detach, and no half-filled array is returned.
        if (!record.path || !record.secondText)
            ThrowComError(E_OUTOFMEMORY, nullptr);
        record.objectKind = 1;
        record.extraValue = item.version;
    }
    return files.Detach();
}
