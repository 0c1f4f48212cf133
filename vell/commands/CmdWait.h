// CmdWait: the command that holds the run until a file appears or goes, or a registry value is set.
#pragma once
#include <map>
#include "model/Cmd.h"

class CRunWaitDlg;

class CmdWait : public Cmd {
public:
    enum WaitCondition : int { FileCreated = 0, FileDeleted = 1, RegistryValueSet = 2, NotChosen = 3 };

    explicit CmdWait(Action* owner) : Cmd(CmdWaitType, owner) {}
    // The texts of the conditions an administrator may choose, by condition.
    static std::map<int, CString> ConditionTexts();
    // The wait editor; after OK the content is "WAIT until " + the condition's text.
    bool Edit(HWND parent) override;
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
