// The archived fields of the send-message command.
#include "CmdSendMsg.h"
#include "ArchiveForms.h"

void CmdSendMsg::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << subject << message;
    else
        ar >> subject >> message;
    SerializeStringList(ar, users);
    SerializeStringList(ar, groups);
}
