// The archived fields of the control-flow commands.
#include "ControlCommands.h"
#include "ArchiveForms.h"

void CmdJump::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << condition << label << left << right;
    else
        ar >> condition >> label >> left >> right;
    SerializeFlag(ar, ignoreCase);
}
