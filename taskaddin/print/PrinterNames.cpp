// LocalPrinterNames: the printer enumeration in its two calls, the size and the list.
#include "print/PrinterNames.h"
#include <winspool.h>

namespace {

EnumPrintersFunction s_enumerate = nullptr;

// The spooler's EnumPrintersW, from the library loaded at first use (it stays loaded); null when missing.
EnumPrintersFunction SpoolerEnumeration()
{
    static const EnumPrintersFunction enumerate = [] {
        HMODULE spooler = LoadLibraryW(L"winspool.drv");
        return spooler ? reinterpret_cast<EnumPrintersFunction>(reinterpret_cast<void*>(GetProcAddress(spooler, "EnumPrintersW"))) : nullptr;
    }();
    return enumerate;
}

}  // namespace

void SetPrinterEnumeration(EnumPrintersFunction enumerate)
{
    s_enumerate = enumerate;
}

std::vector<std::wstring> LocalPrinterNames()
{
    const EnumPrintersFunction enumerate = s_enumerate ? s_enumerate : SpoolerEnumeration();
    const DWORD flags = PRINTER_ENUM_LOCAL | PRINTER_ENUM_CONNECTIONS;
    std::vector<std::wstring> names;
    if (!enumerate)
        return names;
    DWORD needed = 0;
    DWORD returned = 0;
    // Asked for the size only, a success with no bytes means there is no printer.
    if (enumerate(flags, nullptr, 4, nullptr, 0, &needed, &returned) || GetLastError() != ERROR_INSUFFICIENT_BUFFER ||
        needed == 0)
        return names;
    std::vector<BYTE> buffer(needed);
    if (!enumerate(flags, nullptr, 4, buffer.data(), needed, &needed, &returned))
        return names;
    const auto* printers = reinterpret_cast<const PRINTER_INFO_4W*>(buffer.data());
    for (DWORD i = 0; i < returned; ++i)
        if (printers[i].pPrinterName)
            names.emplace_back(printers[i].pPrinterName);
    return names;
}
