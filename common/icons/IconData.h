// IconData: one icon of the file-type icon cache, shared by the maps that hold it.
#pragma once
#include <windows.h>
#include <string>

struct IconData {
    // The logical indexes: plain, then with the shared, the link and the ignore-previous-state overlay;
    // -1 until made.
    int index[4] = {-1, -1, -1, -1};
    // The file type's display name.
    std::wstring description;
    // The flags the icon's source reported (2 and 16: an icon per file).
    DWORD attributes = 0;
    // One reference per map entry that holds it.
    LONG count = 0;
    // An icon of the icon library, whose indexes are never released.
    bool builtIn = false;
};
