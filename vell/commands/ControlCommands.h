// The control-flow commands: document and configuration loops, label, conditional jump and cancel.
#pragma once
#include "CList.h"
#include "model/Cmd.h"

class CmdLabel : public Cmd {
public:
    // The label name is the content text.
    explicit CmdLabel(Action* owner) : Cmd(CmdLabelType, owner) {}
    // The label editor on the name; after OK the content is the name entered.
    bool Edit(HWND parent) override;
};

class CmdAllDocuments : public Cmd {
public:
    explicit CmdAllDocuments(Action* owner) : Cmd(CmdAllDocumentsType, owner) {}
    // No parameters: the content becomes "Block START".
    bool Edit(HWND parent) override;
    // Moves the run's file positions to the next file; after the last one, leaves the loop.
    bool Execute(ActionData& data) override;
    // Every run starts its loops afresh.
    void Reset() override { position = -1; }

    int position = -1;  // index of the current file in the run's lists; -1 outside a pass
};

class CmdEndAllDocuments : public Cmd {
public:
    explicit CmdEndAllDocuments(Action* owner) : Cmd(CmdEndAllDocumentsType, owner) {}
    // No parameters: the content becomes "Block END".
    bool Edit(HWND parent) override;
    // Goes back to the matching loop start.
    bool Execute(ActionData& data) override;
};

class CmdAllConfigs : public Cmd {
public:
    explicit CmdAllConfigs(Action* owner) : Cmd(CmdAllConfigsType, owner) {}
    // No parameters: the content becomes "Block START".
    bool Edit(HWND parent) override;
    // Makes the next configuration of the current file the run's; after the last one, restores
    // the run's configuration and leaves the loop (false when no end follows).
    bool Execute(ActionData& data) override;
    // Every run starts its loops afresh.
    void Reset() override;

    CList<CString> configurations;  // the current file's configuration names during a pass
    POSITION position = nullptr;    // next name; null when not iterating
    CString savedConfiguration;     // the run's configuration when the pass started
};

class CmdEndAllConfigs : public Cmd {
public:
    explicit CmdEndAllConfigs(Action* owner) : Cmd(CmdEndAllConfigsType, owner) {}
    // No parameters: the content becomes "Block END".
    bool Edit(HWND parent) override;
    // Goes back to the matching loop start; false when there is none above.
    bool Execute(ActionData& data) override;
};

class CmdJump : public Cmd {
public:
    enum JumpCondition : int {
        Always = 0,
        Equal = 1,
        Greater = 2,
        GreaterOrEqual = 3,
        NotEqual = 4,
        ExistsAsFile = 5,
        ExistsInVault = 6,
        NoCondition = 7
    };

    explicit CmdJump(Action* owner) : Cmd(CmdJumpType, owner) {}
    // The jump editor; after OK the content reads "IF " left, condition, right[, " NO_CASE"] " THEN GOTO " label,
    // or "IF  ALWAYS  THEN GOTO " label.
    bool Edit(HWND parent) override;
    // Condition, label, left, right, ignore case.
    void Serialize(CArchive& ar) override;
    // When the condition holds, the next command is the one after the label; false when the
    // condition holds and no label of that name exists.
    bool Execute(ActionData& data) override;

    CString left;
    CString right;
    CString label;
    int condition = NoCondition;
    bool ignoreCase = true;
};

class CmdCancel : public Cmd {
public:
    // The content text is "TRUE" or "FALSE".
    explicit CmdCancel(Action* owner) : Cmd(CmdCancelType, owner) {}
    // No dialog: "TRUE" becomes "FALSE", anything else "TRUE".
    bool Edit(HWND parent) override;
    // Sets the action's cancel result: true when the content is exactly "TRUE", else false.
    bool Execute(ActionData& data) override;
};
