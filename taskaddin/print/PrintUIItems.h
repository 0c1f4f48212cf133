// PrintUIItems: the items of one listing of the print dialog (every file, the roots, the related-item links),
// the ticks they start with and keep over a reload, and the file array the ticked ones become.
#pragma once
#include <windows.h>
#include <set>
#include "print/FileInfo.h"
#include "QorHost.h"

class PrintUIItems {
public:
    // The ids that the command's own file array names: its files are ticked, and so are the files in its folders.
    std::set<LONG> fileIds;
    std::set<LONG> folderIds;

    // Rebuilds the items from a listing's column and row records. `autoSelectRefsType` ticks references: 1 or 3
    // the drawings, 2 or 3 the other files. An item listed again (same file id, configuration ignoring case)
    // keeps the tick it had. A row whose texts are not an array of BSTR is skipped.
    void Build(const ListingColumnRecord* columns, ULONG columnCount, const ListingRowRecord* rows, ULONG rowCount,
               LONG autoSelectRefsType);

    const Lst<RefPtr<FileInfo>>& Items() const { return m_items; }
    const Lst<RefPtr<FileInfo>>& Roots() const { return m_roots; }
    int CountTicked() const;
    // A new array of host file records (type library 5.21), one per ticked item in item order: the file and
    // folder ids, the folder path with the name, the configuration as second text, kind 1 and the version.
    // Raises the COM failure of the array's creation.
    SAFEARRAY* MakeSelectedFiles() const;

private:
    Lst<RefPtr<FileInfo>> m_items;
    Lst<RefPtr<FileInfo>> m_roots;
};

// The item of `items` with the file id and the configuration (ignoring case), or null.
FileInfo* FindFileInfo(const Lst<RefPtr<FileInfo>>& items, LONG fileId, const std::wstring& configuration);
