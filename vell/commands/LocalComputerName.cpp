// IsLocalComputerName: the computer's name kept process-wide once the system gave it.
#include "commands/LocalComputerName.h"
#include <windows.h>
#include <string>
#include "PathText.h"

namespace {
constexpr DWORD kMaxComputerName = 100;
std::wstring g_computerName;  // empty until the system gave it
}  // namespace

bool IsLocalComputerName(const wchar_t* name)
{
    if (g_computerName.empty()) {
        wchar_t buffer[kMaxComputerName + 1] = {};
        DWORD size = kMaxComputerName;
        if (GetComputerNameW(buffer, &size))
            g_computerName.assign(buffer, size);
    }
    return EqualsNoCase(name ? name : L"", g_computerName);
}
