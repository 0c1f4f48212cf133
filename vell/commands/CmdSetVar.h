// CmdSetVar: the entry point for editing an action's variables; never a step of a run nor archived.
#pragma once
#include <map>
#include "model/Cmd.h"

class CmdSetVar : public Cmd {
public:
    // Fills the type texts.
    explicit CmdSetVar(Action* owner);

    // Runs the variables editor on the owner's variables: after OK the content is "Variables ..." and
    // the result true; after Cancel false.
    bool Edit(HWND parent) override;

    // The description of every variable type that an administrator can choose, by
    // Variable::VariableType; NoType has none.
    std::map<int, CString> typeTexts;
};
