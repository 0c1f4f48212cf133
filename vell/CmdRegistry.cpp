// The archived fields of the registry command.
#include "CmdRegistry.h"

void CmdRegistry::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << keyPath << value << kind;
    else
        ar >> keyPath >> value >> kind;
}
