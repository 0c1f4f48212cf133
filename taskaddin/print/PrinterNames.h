// LocalPrinterNames: the names of the local and connected printers, as the printer page offers them.
#pragma once
#include <windows.h>
#include <string>
#include <vector>

// The printers that EnumPrintersW lists at level 4 for local and connected printers, in its order; none when
// the enumeration fails or, asked for its size, needs no bytes.
std::vector<std::wstring> LocalPrinterNames();

// EnumPrintersW's signature.
using EnumPrintersFunction = BOOL(WINAPI*)(DWORD flags, LPWSTR name, DWORD level, LPBYTE buffer, DWORD size,
                                           LPDWORD needed, LPDWORD returned);
// Test seam: the enumeration of every later list; null restores EnumPrintersW.
void SetPrinterEnumeration(EnumPrintersFunction enumerate);
