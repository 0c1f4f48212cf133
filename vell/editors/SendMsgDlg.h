// SendMsgDlg: the editor of the send-message command: the groups and users it goes to, its subject and its text.
#pragma once
#include "editors/CCommandEditorDlg.h"
#include "CList.h"

class SendMsgDlg : public CCommandEditorDlg {
public:
    // The chosen lists are the command's own: opening removes the names the vault no longer has, OK writes the
    // choice. The full lists are the vault's names; when a listing did not complete, its chosen names are all
    // kept and offered.
    SendMsgDlg(CList<CString>& chosenUsers, CList<CString>& chosenGroups, const CList<CString>& allUsers,
               const CList<CString>& allGroups, bool usersListed, bool groupsListed, const CString& subject,
               const CString& message, HWND parent);

    CString GetSubject() const { return m_subject; }
    CString GetMessageText() const { return m_message; }

protected:
    BOOL OnInitDialog() override;
    // A change of the list's selection (LBN_SELCHANGE has the code of CBN_SELCHANGE): "OK" is enabled while an
    // entry is selected.
    void OnComboSelChange(int id) override;
    void OnOK() override;

private:
    enum Kind : int { GroupEntry = 1, UserEntry = 2 };
    // Adds "Group:" or "User:" + name for every name of the full list, then selects the entries of the chosen
    // names and removes a chosen name that the full list does not hold (unless the listing did not complete).
    void FillKind(Kind kind, CList<CString>& chosen, const CList<CString>& all, bool listed);
    int AddEntry(Kind kind, const CString& name);
    CString Prefix(Kind kind) const;
    void EnableOk();

    CList<CString>& m_chosenUsers;
    CList<CString>& m_chosenGroups;
    const CList<CString>& m_allUsers;
    const CList<CString>& m_allGroups;
    bool m_usersListed;
    bool m_groupsListed;
    CString m_subject;
    CString m_message;
};
