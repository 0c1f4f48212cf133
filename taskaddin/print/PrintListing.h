// The vault's listing of the files a print launch names, with their references, for the print dialog's items.
#pragma once
#include <windows.h>
#include "QorHost.h"
#include "TypedSafeArray.h"
#include "print/PrintUIItems.h"

// Lists the command's file array through the vault's batch listing: each file (kind 1) with the date of its local
// copy, each folder (kind 2); the seven columns the items read, flags 14 for the latest versions, else 30. The
// items' id sets are emptied and take the command's file and folder ids. Raises the COM failure of any step
// (E_NOINTERFACE for a missing interface).
void RunPrintListing(IQorVault* vault, SAFEARRAY* files, bool latest, PrintUIItems& items,
                     TypedSafeArray<ListingColumnRecord>& columns, TypedSafeArray<ListingRowRecord>& rows);

// The last write time of a local file in local time, rounded down to an even number of seconds, as an OLE date;
// 0.0 without a path, for a file that cannot be found, or when the time cannot be converted.
DATE LocalFileDate(const wchar_t* path);
