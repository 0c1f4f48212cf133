// CmdRegistry: the command that writes a string or a number into the registry.
#pragma once
#include "Cmd.h"

class CmdRegistry : public Cmd {
public:
    explicit CmdRegistry(Action* owner) : Cmd(CmdRegistryType, owner) {}
    // Key path, value, kind.
    void Serialize(CArchive& ar) override;

    CString keyPath;  // root, sub-key and value name separated by backslashes
    CString value;
    int kind = 3;     // 0 string, 1 binary, 2 DWORD, 3 not chosen yet
};
