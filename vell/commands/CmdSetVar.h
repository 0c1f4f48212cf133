// CmdSetVar: the entry point for editing an action's variables; never a step of a run nor archived.
#pragma once
#include <map>
#include "model/Cmd.h"

class CmdSetVar : public Cmd {
public:
    // Fills the type texts.
    explicit CmdSetVar(Action* owner);

    // The description of every variable type that an administrator can choose, by
    // Variable::VariableType; NoType has none.
    std::map<int, CString> typeTexts;
};
