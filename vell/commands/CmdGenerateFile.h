// CmdGenerateFile: the command that writes a parameter file from a template and registers it in the vault.
#pragma once
#include "model/Cmd.h"

class CmdGenerateFile : public Cmd {
public:
    explicit CmdGenerateFile(Action* owner) : Cmd(CmdGenerateFileType, owner) {}
    void Serialize(CArchive& ar) override;
    // Runs the editor; after OK takes its values and rebuilds the content text.
    bool Edit(HWND parent) override;
    // Writes the output from the template, each line expanded, and registers it in the vault.
    bool Execute(ActionData& data) override;

    CString outputPath;
    CString templatePath;
    CString fileNameVariable;
    int useCounter = 0;
    int append = 0;
};
