// CmdRegistry: the command that writes a string or a number into the registry.
#pragma once
#include "model/Cmd.h"

class CmdRegistry : public Cmd {
public:
    explicit CmdRegistry(Action* owner) : Cmd(CmdRegistryType, owner) {}
    // The registry editor; after OK the content is key path + " : " + value + the kind's name in brackets.
    bool Edit(HWND parent) override;
    // Key path, value, kind.
    void Serialize(CArchive& ar) override;
    // Writes the expanded value at the expanded key path: as text (kind 0) or as a number (kind 2).
    // False, with nothing written, for an unknown root; false after a box when a value from outside
    // would choose the root or add a backslash to the key path, or when the write fails.
    bool Execute(ActionData& data) override;

    CString keyPath;  // root, sub-key and value name separated by backslashes
    CString value;
    int kind = 3;     // 0 string, 1 binary, 2 DWORD, 3 not chosen yet
};
