// CShellDlg: the editor of the shell command: a command line for the command interpreter, or a verb, a file and
// parameters for the shell, and whether the run waits for the program.
#pragma once
#include "editors/CCommandEditorDlg.h"

class CShellDlg : public CCommandEditorDlg {
public:
    // Mode 1 "Command Line", any other "Shell Command".
    CShellDlg(const CString& verb, const CString& file, const CString& parameters, int halt, int mode,
              Action* action, IQorVault* vault, HWND parent);

    // Read after OK.
    CString m_verb;
    CString m_file;
    CString m_parameters;
    int m_halt;
    int m_mode;

protected:
    BOOL OnInitDialog() override;
    void OnEditorButton(int id) override;
    // In mode 1 the verb "Open", the command interpreter of the system folder and "/c " + the command line.
    void OnOK() override;

private:
    // The command line's fields enabled in mode 1, the shell command's in mode 0.
    void EnableMode(bool commandLine);
};

// The command line that parameters of mode 1 show: without their leading "/c " (either case), else whole.
CString CommandLineOf(const CString& parameters);
// The command interpreter: "Cmd.exe" in the system folder (in the search path when that cannot be found).
CString CommandInterpreter();
