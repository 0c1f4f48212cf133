// The send-message command: its archived fields, the vault's names, its editing and its run.
#include "commands/CmdSendMsg.h"
#include "editors/SendMsgDlg.h"
#include "model/ActionData.h"
#include "store/ArchiveForms.h"
#include "QorPtr.h"

// The strings come first and the two lists behind them, users before groups. Loading must read in
// this order, since nothing in the archive tells one list from the other.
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

namespace {
// Walks one of the vault's name lists: the first position, then each next object's name. False when the vault has
// no user directory or a call failed, so that the list may lack names.
template <class Object>
bool ListNames(IQorVault* vault, HRESULT (STDMETHODCALLTYPE IQorUserMgr::*first)(IQorPosition**),
               HRESULT (STDMETHODCALLTYPE IQorUserMgr::*next)(IQorPosition*, Object**), CList<CString>& names)
{
    ComPtr<IQorUserMgr> directory = QueryAs<IQorUserMgr>(vault);
    ComPtr<IQorPosition> position;
    // The two member pointers choose the list to walk, so users and groups share this loop. The
    // caller's pair must belong together, as the position from first is handed to next.
    if (!directory || FAILED(((*directory.Get()).*first)(&position)) || !position)
        return false;
    // The end is tested before each fetch, so an empty list returns true with no names added.
    // After a failure the names already added stay in the list, and the result tells that it may
    // be incomplete.
    for (;;) {
        VARIANT_BOOL atEnd = VARIANT_TRUE;
        if (FAILED(position->IsNull(&atEnd)))
            return false;
        if (atEnd != VARIANT_FALSE)
            return true;
        ComPtr<Object> object;
        _bstr_t name;
        if (FAILED(((*directory.Get()).*next)(position.Get(), &object)) || !object ||
            FAILED(object->GetName(name.GetAddress())))
            return false;
        // An empty _bstr_t may hold a null pointer, so an empty literal is added in its place.
        names.AddTail(name.length() ? static_cast<const wchar_t*>(name) : L"");
    }
}
}  // namespace

bool CmdSendMsg::ListUsers(CList<CString>& names) const
{
    return ListNames<IQorUser>(m_vault.Get(), &IQorUserMgr::GetFirstUserPosition, &IQorUserMgr::GetNextUser, names);
}

bool CmdSendMsg::ListGroups(CList<CString>& names) const
{
    return ListNames<IQorUserGroup>(m_vault.Get(), &IQorUserMgr::GetFirstGroupPosition, &IQorUserMgr::GetNextGroup,
                                    names);
}

bool CmdSendMsg::Edit(HWND parent)
{
    CList<CString> allUsers;
    CList<CString> allGroups;
    const bool usersListed = ListUsers(allUsers);
    const bool groupsListed = ListGroups(allGroups);
    // The two flags travel with the lists, so the dialog can tell a complete list from one cut
    // short by a failed call.
    SendMsgDlg dialog(users, groups, allUsers, allGroups, usersListed, groupsListed, subject, message, parent);
    if (dialog.DoModal() != IDOK)
        return false;
    subject = dialog.GetSubject();
    message = dialog.GetMessageText();
    m_content = subject;
    m_content += message;
    return true;
}

bool CmdSendMsg::Execute(ActionData& data)
{
    // Without recipients there is nothing to send, which counts as success even when the run has
    // no vault.
    if (users.GetCount() == 0 && groups.GetCount() == 0)
        return true;
    ComPtr<IQorUserMgr> directory = QueryAs<IQorUserMgr>(data.GetVault());
    if (!directory)
        return false;
    const _bstr_t subjectText(subject.GetString());
    const _bstr_t messageText(message.GetString());
    // Groups go first. A message already sent is not taken back when a later one fails. The loops
    // do not compare recipients, so a user who is listed and also belongs to a listed group is
    // addressed by both.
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
