// SendMsgDlg: the list of groups and users with the chosen ones selected, and the choice written back by kind.
#include "editors/SendMsgDlg.h"
#include "editors/EditorIds.h"
#include "CListBox.h"
#include "VellText.h"

namespace {
bool Holds(const CList<CString>& names, const CString& name)
{
    for (POSITION position = names.GetHeadPosition(); position;)
        if (names.GetNext(position) == name)
            return true;
    return false;
}
}  // namespace

SendMsgDlg::SendMsgDlg(CList<CString>& chosenUsers, CList<CString>& chosenGroups, const CList<CString>& allUsers,
                       const CList<CString>& allGroups, bool usersListed, bool groupsListed, const CString& subject,
                       const CString& message, HWND parent)
    : CCommandEditorDlg(IDD_SEND_MSG, L"SendMsgDlg", true, nullptr, nullptr, parent), m_chosenUsers(chosenUsers),
      m_chosenGroups(chosenGroups), m_allUsers(allUsers), m_allGroups(allGroups), m_usersListed(usersListed),
      m_groupsListed(groupsListed), m_subject(subject), m_message(message)
{
}

CString SendMsgDlg::Prefix(Kind kind) const
{
    return kind == GroupEntry ? TsText(424, L"Group:") : TsText(423, L"User:");
}

int SendMsgDlg::AddEntry(Kind kind, const CString& name)
{
    CListBox list(GetDlgItem(IDC_MSG_TO));
    CString text = Prefix(kind);
    text += name;
    const int index = list.AddString(text);
    list.SetItemData(index, static_cast<DWORD_PTR>(kind));
    return index;
}

void SendMsgDlg::FillKind(Kind kind, CList<CString>& chosen, const CList<CString>& all, bool listed)
{
    for (POSITION position = all.GetHeadPosition(); position;)
        AddEntry(kind, all.GetNext(position));
    CListBox list(GetDlgItem(IDC_MSG_TO));
    for (POSITION position = chosen.GetHeadPosition(); position;) {
        const POSITION current = position;
        const CString name = chosen.GetNext(position);
        if (Holds(all, name)) {
            CString text = Prefix(kind);
            text += name;
            for (int i = 0; i < list.GetCount(); ++i)
                if (static_cast<int>(list.GetItemData(i)) == kind && list.GetText(i) == text)
                    list.SetSel(i);
        } else if (!listed) {
            // The vault could not say whether the name still exists: it stays offered and chosen.
            list.SetSel(AddEntry(kind, name));
        } else {
            chosen.RemoveAt(current);
        }
    }
}

BOOL SendMsgDlg::OnInitDialog()
{
    CCommandEditorDlg::OnInitDialog();
    FillKind(GroupEntry, m_chosenGroups, m_allGroups, m_groupsListed);
    FillKind(UserEntry, m_chosenUsers, m_allUsers, m_usersListed);
    SetDlgItemText(IDC_MSG_SUBJECT, m_subject);
    SetDlgItemText(IDC_MSG_TEXT, m_message);
    EnableOk();
    return TRUE;
}

void SendMsgDlg::EnableOk()
{
    mbEnableCtrl(IDOK, CListBox(GetDlgItem(IDC_MSG_TO)).GetSelCount() > 0);
}

void SendMsgDlg::OnComboSelChange(int id)
{
    if (id == IDC_MSG_TO)
        EnableOk();
}

void SendMsgDlg::OnOK()
{
    CListBox list(GetDlgItem(IDC_MSG_TO));
    if (list.GetSelCount() <= 0)
        return;
    m_subject = GetDlgItemText(IDC_MSG_SUBJECT);
    m_message = GetDlgItemText(IDC_MSG_TEXT);
    m_chosenUsers.RemoveAll();
    m_chosenGroups.RemoveAll();
    for (int i = 0; i < list.GetCount(); ++i) {
        if (!list.GetSel(i))
            continue;
        const Kind kind = static_cast<int>(list.GetItemData(i)) == GroupEntry ? GroupEntry : UserEntry;
        const std::wstring text(list.GetText(i).GetString());
        const CString name = text.substr(static_cast<size_t>(Prefix(kind).GetLength())).c_str();
        (kind == GroupEntry ? m_chosenGroups : m_chosenUsers).AddTail(name);
    }
    EndDialog(IDOK);
}
