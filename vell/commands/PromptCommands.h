// The prompt commands: edit box, combo box, OK message box and yes-no message box.
#pragma once
#include "CList.h"
#include "model/Cmd.h"

class CmdEditBox : public Cmd {
public:
    explicit CmdEditBox(Action* owner) : Cmd(CmdEditBoxType, owner) {}
    // The edit-box editor; after OK the content is the variable name.
    bool Edit(HWND parent) override;
    // Prompt, then variable name.
    void Serialize(CArchive& ar) override;
    // Asks with the run-time dialog and stores the answer (empty after Cancel).
    bool Execute(ActionData& data) override;

    CString variableName;
    CString prompt;
};

class CmdComboBox : public Cmd {
public:
    explicit CmdComboBox(Action* owner) : Cmd(CmdComboBoxType, owner) {}
    // The combo-box editor, which writes the choices on OK; after OK the content is the variable name + " = ",
    // then each choice followed by " | ".
    bool Edit(HWND parent) override;
    // Prompt, variable name, then the choices; loading appends the choices read.
    void Serialize(CArchive& ar) override;
    // Offers the expanded choices and stores the chosen one (empty after Cancel).
    bool Execute(ActionData& data) override;

    CString variableName;
    CString prompt;
    CList<CString> choices;
};

class CmdOkMsgBox : public Cmd {
public:
    explicit CmdOkMsgBox(Action* owner) : Cmd(CmdOkMsgBoxType, owner) {}
    // The message editor; after OK the content is the message with its line breaks as blanks.
    bool Edit(HWND parent) override;
    void Serialize(CArchive& ar) override;
    // Shows the expanded message.
    bool Execute(ActionData& data) override;

    CString message;
};

class CmdYesNoBox : public Cmd {
public:
    explicit CmdYesNoBox(Action* owner) : Cmd(CmdYesNoBoxType, owner) {}
    // The yes-no editor; after OK the content is the variable name + " = " + YES value + " || " + NO value.
    bool Edit(HWND parent) override;
    // Prompt, variable name, YES value, NO value.
    void Serialize(CArchive& ar) override;
    // Asks yes or no and stores the YES or the NO value as configured.
    bool Execute(ActionData& data) override;

    CString variableName;
    CString prompt;
    CString yesValue;
    CString noValue;
};
