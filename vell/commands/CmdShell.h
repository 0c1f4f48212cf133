// CmdShell: the command that hands a file to the shell with a verb, or runs a command line.
#pragma once
#include "store/ArchiveForms.h"
#include "model/Cmd.h"

class CmdShell : public Cmd {
public:
    explicit CmdShell(Action* owner) : Cmd(CmdShellType, owner) {}
    // The shell editor; after OK the content is verb + " " + file + " " + parameters.
    bool Edit(HWND parent) override;
    // Verb, file, parameters, halt, then the mode, which archives of version 5 or less lack.
    void Serialize(CArchive& ar) override;
    // Hands the file to the shell with the verb; false when the shell refuses it or when a value
    // from outside could change the command line of the command interpreter.
    bool Execute(ActionData& data) override;

    CString verb;
    CString file;
    CString parameters;
    int waitUntilDone = 0;
    int mode = 0;  // 1 "Command Line", otherwise "Shell Command"
};

// The shell mask of a verb other than explore: the verb table's value (open, edit and print in any letter
// case: 0), SEE_MASK_INVOKEIDLIST for any other verb.
ULONG ShellVerbMask(const CString& verb);
// The folder the verb explore opens for a file of fewer than MAX_PATH characters: the path without its last
// element, as the shell removes it (a file at a drive's root gives the root, "C:\\").
std::wstring ExploreFolder(const std::wstring& file);
