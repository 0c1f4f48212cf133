// CmdSetCardVar: the command that writes one data-card value of a file or a folder.
#pragma once
#include "CList.h"
#include "Cmd.h"

class CmdSetCardVar : public Cmd {
public:
    explicit CmdSetCardVar(Action* owner) : Cmd(CmdSetCardVarType, owner) {}
    // Target, file path, folder path, value, variable name, variable type, configurations;
    // loading empties the configuration list first.
    void Serialize(CArchive& ar) override;
    // Turns both message switches on again before a run.
    void Reset() override;

    int target = 0;  // 0 the run's current file, 1 a file by path, 2 a folder by path
    CString filePath;
    CString folderPath;
    CList<CString> configurations;  // empty: all configurations
    CString value;
    CString variableName;
    int variableType = 0;   // the variable's type when the command was configured
    int variableFlags = 0;  // read from the vault at each run; not archived
    bool checkOutMessagesOn = true;
    bool notInVaultMessagesOn = true;
};
