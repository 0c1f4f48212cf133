// The command picker's entries: the name of every command type the factory makes, sorted by name.
#pragma once
#include <vector>
#include "CString.h"

struct SelectableCommand {
    CString name;
    int type;
};

// One entry for every type from 1 to 25, sorted by name as a sorted list box sorts (ignoring case).
std::vector<SelectableCommand> SelectableCommands();
