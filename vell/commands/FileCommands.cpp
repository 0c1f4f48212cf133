// The archived fields of the file and folder commands.
#include "commands/FileCommands.h"
#include "store/ArchiveForms.h"

void CmdCopyFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << source << destination;
    else
        ar >> source >> destination;
}

void CmdMoveFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << oldName << newName;
    else
        ar >> oldName >> newName;
}

void CmdDeleteFile::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << path;
    else
        ar >> path;
    SerializeFlag(ar, deleteFromVault);
}

void CmdCreateFolder::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << folderPath;
    else
        ar >> folderPath;
}

void CmdMoveFolder::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << oldName << newName;
    else
        ar >> oldName >> newName;
}
