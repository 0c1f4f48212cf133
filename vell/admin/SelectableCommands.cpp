// The command picker's entries, from commands made by the factory and destroyed again.
#include "admin/SelectableCommands.h"
#include <windows.h>
#include <algorithm>
#include "model/Cmd.h"

std::vector<SelectableCommand> SelectableCommands()
{
    std::vector<SelectableCommand> entries;
    for (int type = CmdEditBoxType; type <= CmdSetCardVarType; ++type) {
        const std::unique_ptr<Cmd> command = CreateCmd(type, nullptr);
        if (command)
            entries.push_back({command->GetName(), type});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const SelectableCommand& a, const SelectableCommand& b) {
        return lstrcmpiW(a.name, b.name) < 0;
    });
    return entries;
}
