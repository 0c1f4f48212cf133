// ActionAdministration: the rows of the administration dialog over an action list, and the menu ids it hands out.
#pragma once
#include <memory>
#include <vector>
#include "store/ActionArchive.h"
#include "QorHost.h"

class ActionAdministration {
public:
    // One row per action of the list, in list order. The list is edited in place.
    explicit ActionAdministration(ActionList& actions);
    ActionAdministration(const ActionAdministration&) = delete;
    ActionAdministration& operator=(const ActionAdministration&) = delete;

    // Raises the counter by one and gives the action the new value as its menu id.
    Action& AssignMenuId(Action& action);
    // A new action with the defaults, its modified mark set and a menu id, for the action editor.
    std::unique_ptr<Action> NewAction();

    const std::vector<Action*>& Rows() const { return m_rows; }
    // The actions of the rows, in the order given.
    std::vector<Action*> ActionsOf(const std::vector<int>& rows) const;

    // An added action: a row after the first selected row and the list entry after that row's
    // action; at the end of both when nothing is selected (-1). Returns the new row.
    int Insert(int firstSelected, std::unique_ptr<Action> action);
    // Marks the actions of the rows deleted and takes the rows out; the actions stay in the list.
    void Remove(const std::vector<int>& rows);
    // An action read from a file: a fresh menu id, appended as a row and to the list.
    void ImportLoaded(std::unique_ptr<Action> action);
    // A pasted action: named "Copy of " and its name when a row already shows that name (ignoring
    // letter case), then imported like a loaded one.
    void ImportPasted(std::unique_ptr<Action> action);
    // Destroys every action of the list that is marked deleted.
    void PurgeDeleted();

    int menuIdCounter = FirstActionMenuCmdId;

private:
    ActionList& m_actions;
    std::vector<Action*> m_rows;
};
