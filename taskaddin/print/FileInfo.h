// FileInfo: one file of the print dialog's listing with its tick and related items; Ref: one parent link.
#pragma once
#include <windows.h>
#include <string>
#include "Lst.h"
#include "RefObj.h"

struct FileInfo : RefObj {
    // Bit 0 of the return flags: a drawing (it goes to its parent's second list).
    static const LONG kDrawingFlag = 1;
    // Bit 1: property 2 of the item answers 2.
    static const LONG kSecondKindFlag = 2;
    // Bit 2: the item has an icon.
    static const LONG kIconFlag = 4;

    LONG fileId = 0;
    LONG folderId = 0;
    std::wstring name;
    std::wstring configuration;
    std::wstring folderPath;
    LONG version = 0;          // the listing's attached version
    LONG secondVersion = 0;    // the row's version number
    bool print = true;
    LONG state = 0;            // 0 printable, 2 unsupported format
    std::wstring statusMessage;
    LONG returnFlags = 0;
    Lst<RefPtr<FileInfo>> firstList;
    Lst<RefPtr<FileInfo>> secondList;
};

struct Ref {
    LONG childId = 0;
    LONG parentId = 0;
    std::wstring childConfiguration;
    std::wstring parentConfiguration;
};
