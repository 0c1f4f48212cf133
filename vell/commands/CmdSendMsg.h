// CmdSendMsg: the command that sends a vault message to chosen groups and users.
#pragma once
#include "CList.h"
#include "model/Cmd.h"

class CmdSendMsg : public Cmd {
public:
    explicit CmdSendMsg(Action* owner) : Cmd(CmdSendMsgType, owner) {}
    // The message editor over the vault's users and groups; after OK the content is the subject followed by the
    // message. Opening drops chosen names the vault no longer has, also when the editor is cancelled.
    bool Edit(HWND parent) override;
    // Appends the names of the vault's users (groups) in the host's order: false when the vault has no user
    // directory or a call of the walk failed, so that names may be missing.
    bool ListUsers(CList<CString>& names) const;
    bool ListGroups(CList<CString>& names) const;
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
