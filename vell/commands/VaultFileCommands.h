// The vault file commands: get, check out and check in.
#pragma once
#include "store/ArchiveForms.h"
#include "model/Cmd.h"

class CmdGetFile : public Cmd {
public:
    explicit CmdGetFile(Action* owner) : Cmd(CmdGetFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Fetches the latest version of the vault file into its local folder.
    bool Execute(ActionData& data) override;

    CString path;
    bool alsoWhenOlder = false;  // also fetch when the local copy is an earlier version
};

class CmdLockFile : public Cmd {
public:
    explicit CmdLockFile(Action* owner) : Cmd(CmdLockFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Checks the vault file out.
    bool Execute(ActionData& data) override;

    CString path;
};

class CmdUnlockFile : public Cmd {
public:
    explicit CmdUnlockFile(Action* owner) : Cmd(CmdUnlockFileType, owner) {}
    // Reads the overwrite flag only from archive version 1700 on; always writes it.
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Checks the vault file in with the comment.
    bool Execute(ActionData& data) override;

    CString path;
    CString comment;
    bool overwriteLatest = false;
};
