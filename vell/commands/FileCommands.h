// The file and folder commands: copy, move or rename, delete, create folder and move folder.
#pragma once
#include "model/Cmd.h"

class CmdCopyFile : public Cmd {
public:
    explicit CmdCopyFile(Action* owner) : Cmd(CmdCopyFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Copies the source to a local destination, or adds it to a vault folder.
    bool Execute(ActionData& data) override;

    CString source;
    CString destination;
};

class CmdMoveFile : public Cmd {
public:
    explicit CmdMoveFile(Action* owner) : Cmd(CmdMoveFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Moves and/or renames a file, locally or inside the vault.
    bool Execute(ActionData& data) override;

    CString oldName;
    CString newName;
};

class CmdDeleteFile : public Cmd {
public:
    explicit CmdDeleteFile(Action* owner) : Cmd(CmdDeleteFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Deletes the local file, or the file from the vault; reports nothing.
    bool Execute(ActionData& data) override;

    CString path;
    bool deleteFromVault = false;
};

class CmdCreateFolder : public Cmd {
public:
    explicit CmdCreateFolder(Action* owner) : Cmd(CmdCreateFolderType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Creates one local directory, or a vault sub-folder.
    bool Execute(ActionData& data) override;

    CString folderPath;
};

class CmdMoveFolder : public Cmd {
public:
    explicit CmdMoveFolder(Action* owner) : Cmd(CmdMoveFolderType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Moves or renames a local directory.
    bool Execute(ActionData& data) override;

    CString oldName;
    CString newName;
};
