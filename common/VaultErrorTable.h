// VaultErrorEntry: one row of the host's result codes, with the text id and English default.
#pragma once
#include <windows.h>

struct VaultErrorEntry {
    DWORD code;              // the result code
    short textId;            // key of the host's string table, module "QorInterface", section "ErrorCodes"
    const wchar_t* text;     // English default
};

// The row of a result code, null for a code that has no row (the composed and formatted ones).
const VaultErrorEntry* FindVaultErrorEntry(HRESULT code);
