// The wait command and the shell command.
#pragma once
#include "ArchiveForms.h"
#include "Cmd.h"

class CmdWait : public Cmd {
public:
    enum WaitCondition : int { FileCreated = 0, FileDeleted = 1, RegistryValueSet = 2, NotChosen = 3 };

    explicit CmdWait(Action* owner) : Cmd(CmdWaitType, owner) {}
    // Path, condition.
    void Serialize(CArchive& ar) override;

    CString path;
    int condition = NotChosen;
};

class CmdShell : public Cmd {
public:
    explicit CmdShell(Action* owner) : Cmd(CmdShellType, owner) {}
    // Verb, file, parameters, halt, then the mode, which archives of version 5 or less lack.
    void Serialize(CArchive& ar) override;
    // The version of the archive about to be read.
    void SetArchiveVersion(int version) { archiveVersion = version; }

    CString verb;
    CString file;
    CString parameters;
    int waitUntilDone = 0;
    int mode = 0;  // 1 "Command Line", otherwise "Shell Command"
    int archiveVersion = ActionArchiveVersion;  // not archived
};
