// CmdSendMsg: the command that sends a vault message to chosen groups and users.
#pragma once
#include "CList.h"
#include "model/Cmd.h"

class CmdSendMsg : public Cmd {
public:
    explicit CmdSendMsg(Action* owner) : Cmd(CmdSendMsgType, owner) {}
    // Subject, message, users, groups; loading appends the names read.
    void Serialize(CArchive& ar) override;
    // Sends the subject and the message, as configured, to each group and then to each user; the
    // first lookup or send that fails ends the command with false and nothing reported.
    bool Execute(ActionData& data) override;

    CString subject;
    CString message;
    CList<CString> users;
    CList<CString> groups;
};
