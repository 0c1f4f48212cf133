// The archived fields of the control-flow commands.
#include "commands/ControlCommands.h"
#include "store/ArchiveForms.h"

void CmdJump::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << condition << label << left << right;
    else
        ar >> condition >> label >> left >> right;
    SerializeFlag(ar, ignoreCase);
}
