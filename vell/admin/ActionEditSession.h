// ActionEditSession: the action editor's command rows over one action, its removal marks, and the checks and writes of its OK.
#pragma once
#include <windows.h>
#include <memory>
#include <vector>
#include "model/Action.h"

// What the editor's boxes hold.
struct ActionFields {
    CString name;
    CString description;
    CString menuText;
    bool menuCommand = false;
    bool stateChange = false;
    bool checkOut = false;
    bool add = false;
};

// False for an empty selection, true for one row, else true exactly when the rows form one
// unbroken run.
bool IsSelectionContiguous(const std::vector<int>& selected);

class ActionEditSession {
public:
    // One row per command of the action, in list order; ActionLabelNames becomes the names of its
    // labels. A new action (from Add) opens with empty boxes, an existing one with its own values.
    ActionEditSession(Action& action, bool isNew);
    // Unless OK wrote the rows into the action: the commands that this session marked removed lose
    // their marks, and the commands it added are destroyed.
    ~ActionEditSession();
    ActionEditSession(const ActionEditSession&) = delete;
    ActionEditSession& operator=(const ActionEditSession&) = delete;

    // The boxes at opening.
    ActionFields FieldsAtOpening() const;
    const std::vector<Cmd*>& Rows() const { return m_rows; }

    // A command whose editor ended with OK: a row after the first selected row, at the end when
    // nothing is selected (-1). It joins the action's commands only at OK. Returns the new row.
    int Insert(int firstSelected, std::unique_ptr<Cmd> command);
    // Marks the commands of the rows removed, takes one occurrence of each label's name out of
    // ActionLabelNames, and takes the rows out.
    void Remove(const std::vector<int>& selected);
    // Moves the selected rows as one block past the row above (direction -1) or below (+1) them,
    // and returns the rows they then occupy; when there is no such row, returns the selection as is.
    std::vector<int> MoveSelection(const std::vector<int>& selected, int direction);

    // OK: checks the fields (texts 14 and 15, shown on the owner) and writes them and the rows
    // into the action; false when a check failed and the editor stays open.
    bool Commit(HWND owner, const ActionFields& fields);

private:
    Action& m_action;
    const bool m_isNew;
    std::vector<Cmd*> m_rows;
    std::vector<std::unique_ptr<Cmd>> m_added;
    std::vector<Cmd*> m_marked;
    bool m_committed = false;
};
