// The paper sizes of print tasks: their table, the sizes that lists offer, and the task value of each size's
// printer.
#pragma once

// The ids of the paper sizes, as the task values "__printer_defpapsize" and the CAD application hold them.
using PaperSizeId = int;

struct PaperSizeEntry {
    PaperSizeId id;
    const wchar_t* name;
};

// The fourteen sizes in table order, from "Default" (-1) to "User Defined" (12).
extern const PaperSizeEntry PaperSizeEntries[14];

// Whether a list of paper sizes offers the size: every size but "Default", "AVertical", "A4Vertical" and
// "User Defined".
bool IsListedPaperSize(PaperSizeId id);

// The name of the task value that holds the printer of the size ("__printer_papsize_A" ...,
// "__printer_papsize_DEF" for "Default"); empty for a size without one.
const wchar_t* PaperSizeValueName(PaperSizeId id);
