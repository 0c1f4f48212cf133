// The archived fields of the vault file commands.
#include "commands/VaultFileCommands.h"

void CmdGetFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
    SerializeFlag(ar, alsoWhenOlder);
}

void CmdLockFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
}

void CmdUnlockFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring()) {
        ar << path << comment;
        SerializeFlag(ar, overwriteLatest);
    } else {
        ar >> path >> comment;
        if (archiveVersion >= 1700)
            SerializeFlag(ar, overwriteLatest);
    }
}

void CmdGenerateFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << outputPath << templatePath << fileNameVariable << useCounter << append;
    else
        ar >> outputPath >> templatePath >> fileNameVariable >> useCounter >> append;
}
