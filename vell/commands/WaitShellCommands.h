// The wait command and the shell command.
#pragma once
#include "store/ArchiveForms.h"
#include "model/Cmd.h"

class CRunWaitDlg;

class CmdWait : public Cmd {
public:
    enum WaitCondition : int { FileCreated = 0, FileDeleted = 1, RegistryValueSet = 2, NotChosen = 3 };

    explicit CmdWait(Action* owner) : Cmd(CmdWaitType, owner) {}
    // Path, condition.
    void Serialize(CArchive& ar) override;
    // Holds the run until the condition is met (success) or the user cancels (failure).
    bool Execute(ActionData& data) override;
    // Handles the pending messages of the dialog's window (of the thread's windows when it has none);
    // false when its Cancel was pressed, otherwise true after 50 ms.
    static bool PumpMessages(CRunWaitDlg& dialog);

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
    // Hands the file to the shell with the verb; false when the shell refuses it or when a value
    // from outside could change the command line of the command interpreter.
    bool Execute(ActionData& data) override;

    CString verb;
    CString file;
    CString parameters;
    int waitUntilDone = 0;
    int mode = 0;  // 1 "Command Line", otherwise "Shell Command"
    int archiveVersion = ActionArchiveVersion;  // not archived
};

// The shell mask of a verb other than explore: the verb table's value (open, edit and print in any letter
// case: 0), SEE_MASK_INVOKEIDLIST for any other verb.
ULONG ShellVerbMask(const CString& verb);
// The folder the verb explore opens for a file of fewer than MAX_PATH characters: the path without its last
// element, as the shell removes it (a file at a drive's root gives the root, "C:\\").
std::wstring ExploreFolder(const std::wstring& file);
