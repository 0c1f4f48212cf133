// CmdSendMsg: the command that sends a vault message to chosen groups and users.
#pragma once
#include "CList.h"
#include "Cmd.h"

class CmdSendMsg : public Cmd {
public:
    explicit CmdSendMsg(Action* owner) : Cmd(CmdSendMsgType, owner) {}
    // Subject, message, users, groups; loading appends the names read.
    void Serialize(CArchive& ar) override;

    CString subject;
    CString message;
    CList<CString> users;
    CList<CString> groups;
};
