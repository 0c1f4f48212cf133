// The archived fields of the wait and shell commands.
#include "commands/WaitShellCommands.h"

// Both methods archive the base part first and then their own fields, whose order on loading must
// match the order on storing.
void CmdWait::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path << condition;
    else
        ar >> path >> condition;
}

void CmdShell::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << verb << file << parameters << waitUntilDone << mode;
    } else {
        ar >> verb >> file >> parameters >> waitUntilDone;
        // When the field is not read, mode keeps its present value, 0 on a new command.
        if (archiveVersion > 5)
            ar >> mode;
    }
}
