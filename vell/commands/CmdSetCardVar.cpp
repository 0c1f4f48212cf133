// The archived fields and the per-run reset of the set-card-variables command.
#include "commands/CmdSetCardVar.h"
#include "store/ArchiveForms.h"

void CmdSetCardVar::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << target << filePath << folderPath << value << variableName << variableType;
    } else {
        ar >> target >> filePath >> folderPath >> value >> variableName >> variableType;
        configurations.RemoveAll();
    }
    SerializeStringList(ar, configurations);
}

void CmdSetCardVar::Reset()
{
    checkOutMessagesOn = true;
    notInVaultMessagesOn = true;
}
