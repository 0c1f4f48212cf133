// CmdSetVar: the entry point for editing an action's variables; never a step of a run nor archived.
#pragma once
#include "model/Cmd.h"

class CmdSetVar : public Cmd {
public:
    explicit CmdSetVar(Action* owner) : Cmd(CmdSetVarType, owner) {}
};
