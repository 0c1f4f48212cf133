// The administration dialog's rows: ids, insertion, removal marks, imports and the purge.
#include "admin/ActionAdministration.h"
#include <algorithm>
#include <cwchar>
#include "VellText.h"

ActionAdministration::ActionAdministration(ActionList& actions) : m_actions(actions)
{
    for (POSITION position = actions.GetHeadPosition(); position;)
        m_rows.push_back(actions.GetNext(position).get());
}

Action& ActionAdministration::AssignMenuId(Action& action)
{
    action.SetMenuId(++menuIdCounter);
    return action;
}

std::unique_ptr<Action> ActionAdministration::NewAction()
{
    std::unique_ptr<Action> action(new Action);
    action->modified = true;
    AssignMenuId(*action);
    return action;
}

std::vector<Action*> ActionAdministration::ActionsOf(const std::vector<int>& rows) const
{
    std::vector<Action*> actions;
    for (int row : rows)
        actions.push_back(m_rows.at(row));
    return actions;
}

int ActionAdministration::Insert(int firstSelected, std::unique_ptr<Action> action)
{
    Action* added = action.get();
    if (firstSelected < 0 || firstSelected >= static_cast<int>(m_rows.size())) {
        m_actions.AddTail(std::move(action));
        m_rows.push_back(added);
        return static_cast<int>(m_rows.size()) - 1;
    }
    POSITION position = m_actions.GetHeadPosition();
    while (position && m_actions.GetAt(position).get() != m_rows[firstSelected])
        m_actions.GetNext(position);
    m_actions.InsertAfter(position, std::move(action));
    m_rows.insert(m_rows.begin() + firstSelected + 1, added);
    return firstSelected + 1;
}

void ActionAdministration::Remove(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    for (int row : sorted)
        m_rows.at(row)->SetDeleted(true);
    for (auto row = sorted.rbegin(); row != sorted.rend(); ++row)
        m_rows.erase(m_rows.begin() + *row);
}

void ActionAdministration::ImportLoaded(std::unique_ptr<Action> action)
{
    AssignMenuId(*action);
    m_rows.push_back(action.get());
    m_actions.AddTail(std::move(action));
}

void ActionAdministration::ImportPasted(std::unique_ptr<Action> action)
{
    const CString name = action->GetName();
    const bool shown = std::any_of(m_rows.begin(), m_rows.end(),
                                   [&](const Action* row) { return _wcsicmp(row->GetName(), name) == 0; });
    if (shown) {
        CString copy = TsText(7, L"Copy of ");
        copy += name;
        action->SetName(copy);
    }
    ImportLoaded(std::move(action));
}

void ActionAdministration::PurgeDeleted()
{
    for (POSITION position = m_actions.GetHeadPosition(); position;) {
        const POSITION at = position;
        if (m_actions.GetNext(position)->IsDeleted())
            m_actions.RemoveAt(at);
    }
}
