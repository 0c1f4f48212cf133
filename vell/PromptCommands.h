// The prompt commands: edit box, combo box, OK message box and yes-no message box.
#pragma once
#include "CList.h"
#include "Cmd.h"

class CmdEditBox : public Cmd {
public:
    explicit CmdEditBox(Action* owner) : Cmd(CmdEditBoxType, owner) {}
    // Prompt, then variable name.
    void Serialize(CArchive& ar) override;

    CString variableName;
    CString prompt;
};

class CmdComboBox : public Cmd {
public:
    explicit CmdComboBox(Action* owner) : Cmd(CmdComboBoxType, owner) {}
    // Prompt, variable name, then the choices; loading appends the choices read.
    void Serialize(CArchive& ar) override;

    CString variableName;
    CString prompt;
    CList<CString> choices;
};

class CmdOkMsgBox : public Cmd {
public:
    explicit CmdOkMsgBox(Action* owner) : Cmd(CmdOkMsgBoxType, owner) {}
    void Serialize(CArchive& ar) override;

    CString message;
};

class CmdYesNoBox : public Cmd {
public:
    explicit CmdYesNoBox(Action* owner) : Cmd(CmdYesNoBoxType, owner) {}
    // Prompt, variable name, YES value, NO value.
    void Serialize(CArchive& ar) override;

    CString variableName;
    CString prompt;
    CString yesValue;
    CString noValue;
};
