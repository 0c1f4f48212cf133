// The file and folder commands: copy, move or rename, delete, create folder and move folder.
#pragma once
#include "Cmd.h"

// Each class describes one step of an action as plain data. Its constructor hands Cmd a fixed type
// constant and the owning action, and Serialize is overridden so that the fields beside it can be
// archived. The classes carry no file or folder work of their own here.
class CmdCopyFile : public Cmd {
public:
    explicit CmdCopyFile(Action* owner) : Cmd(CmdCopyFileType, owner) {}
    void Serialize(CArchive& ar) override;

    CString source;
    CString destination;
};

class CmdMoveFile : public Cmd {
public:
    explicit CmdMoveFile(Action* owner) : Cmd(CmdMoveFileType, owner) {}
    void Serialize(CArchive& ar) override;

    CString oldName;
    CString newName;
};

class CmdDeleteFile : public Cmd {
public:
    explicit CmdDeleteFile(Action* owner) : Cmd(CmdDeleteFileType, owner) {}
    void Serialize(CArchive& ar) override;

    CString path;
    // Off in a newly built command until something sets it.
    bool deleteFromVault = false;
};

class CmdCreateFolder : public Cmd {
public:
    explicit CmdCreateFolder(Action* owner) : Cmd(CmdCreateFolderType, owner) {}
    void Serialize(CArchive& ar) override;

    CString folderPath;
};

class CmdMoveFolder : public Cmd {
public:
    explicit CmdMoveFolder(Action* owner) : Cmd(CmdMoveFolderType, owner) {}
    void Serialize(CArchive& ar) override;

    CString oldName;
    CString newName;
};
