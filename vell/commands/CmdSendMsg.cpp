// The send-message command: its archived fields and its run.
#include "commands/CmdSendMsg.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "QorPtr.h"

void CmdSendMsg::Serialize(CArchive& ar)
{
    Cmd::Serialize(ar);
    if (ar.IsStoring())
        ar << subject << message;
    else
        ar >> subject >> message;
    SerializeStringList(ar, users);
    SerializeStringList(ar, groups);
}

bool CmdSendMsg::Execute(ActionData& data)
{
    if (users.GetCount() == 0 && groups.GetCount() == 0)
        return true;
    ComPtr<IQorUserMgr> directory = QueryAs<IQorUserMgr>(data.GetVault());
    if (!directory)
        return false;
    const _bstr_t subjectText(subject.GetString());
    const _bstr_t messageText(message.GetString());
    for (POSITION position = groups.GetHeadPosition(); position;) {
        ComPtr<IQorUserGroup> group;
        const _variant_t name(groups.GetNext(position).GetString());
        if (FAILED(directory->GetGroup(name, &group)) || !group ||
            FAILED(group->SendMessage(subjectText, messageText, -1)))
            return false;
    }
    for (POSITION position = users.GetHeadPosition(); position;) {
        ComPtr<IQorUser> user;
        const _variant_t name(users.GetNext(position).GetString());
        if (FAILED(directory->GetUser(name, &user)) || !user || FAILED(user->SendMessage(subjectText, messageText)))
            return false;
    }
    return true;
}
