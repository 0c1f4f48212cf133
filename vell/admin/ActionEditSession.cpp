// The action editor's rows: insertion, removal marks, moves, and OK's checks and writes.
#include "admin/ActionEditSession.h"
#include <algorithm>
#include <map>
#include "admin/ActionLabelNames.h"
#include "VellMessageBox.h"
#include "VellText.h"

namespace {
std::vector<int> Sorted(const std::vector<int>& rows)
{
    std::vector<int> sorted(rows);
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    return sorted;
}

bool IsLabelWithName(const Cmd& command)
{
    return command.GetType() == CmdLabelType && !command.GetContent().IsEmpty();
}
}

bool IsSelectionContiguous(const std::vector<int>& selected)
{
    const std::vector<int> sorted = Sorted(selected);
    return !sorted.empty() && sorted.back() - sorted.front() + 1 == static_cast<int>(sorted.size());
}

ActionEditSession::ActionEditSession(Action& action, bool isNew) : m_action(action), m_isNew(isNew)
{
    ActionLabelNames.clear();
    for (POSITION position = action.commands.GetHeadPosition(); position;) {
        Cmd* command = action.commands.GetNext(position).get();
        m_rows.push_back(command);
        if (IsLabelWithName(*command))
            ActionLabelNames.push_back(command->GetContent());
    }
}

ActionEditSession::~ActionEditSession()
{
    if (m_committed)
        return;
    for (Cmd* command : m_marked)
        command->SetRemoved(false);
}

ActionFields ActionEditSession::FieldsAtOpening() const
{
    ActionFields fields;
    if (m_isNew)
        return fields;
    const int activation = m_action.GetActivation();
    fields.name = m_action.GetName();
    fields.description = m_action.GetDescription();
    fields.menuCommand = (activation & ActivateByMenuCommand) != 0;
    if (fields.menuCommand)
        fields.menuText = m_action.GetMenuText();
    fields.stateChange = (activation & ActivateOnStateChange) != 0;
    fields.checkOut = (activation & ActivateOnCheckOut) != 0;
    fields.add = (activation & ActivateOnAdd) != 0;
    return fields;
}

int ActionEditSession::Insert(int firstSelected, std::unique_ptr<Cmd> command)
{
    const int row = firstSelected < 0 || firstSelected >= static_cast<int>(m_rows.size())
                        ? static_cast<int>(m_rows.size())
                        : firstSelected + 1;
    m_rows.insert(m_rows.begin() + row, command.get());
    m_added.push_back(std::move(command));
    return row;
}

void ActionEditSession::Remove(const std::vector<int>& selected)
{
    const std::vector<int> rows = Sorted(selected);
    for (int row : rows) {
        Cmd* command = m_rows.at(row);
        command->SetRemoved(true);
        m_marked.push_back(command);
        if (command->GetType() == CmdLabelType) {
            auto name = std::find(ActionLabelNames.begin(), ActionLabelNames.end(), command->GetContent());
            if (name != ActionLabelNames.end())
                ActionLabelNames.erase(name);
        }
    }
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_rows.erase(m_rows.begin() + *row);
}

std::vector<int> ActionEditSession::MoveSelection(const std::vector<int>& selected, int direction)
{
    const std::vector<int> rows = Sorted(selected);
    if (rows.empty() || rows.back() >= static_cast<int>(m_rows.size()))
        return selected;
    const int first = rows.front();
    const int count = static_cast<int>(rows.size());
    const bool acts = direction < 0 ? first > 0 : first + count < static_cast<int>(m_rows.size());
    if (!acts)
        return selected;
    std::vector<Cmd*> block;
    for (int row : rows)
        block.push_back(m_rows[row]);
    for (auto row = rows.rbegin(); row != rows.rend(); ++row)
        m_rows.erase(m_rows.begin() + *row);
    const int start = direction < 0 ? first - 1 : first + 1;
    m_rows.insert(m_rows.begin() + start, block.begin(), block.end());
    std::vector<int> moved;
    for (int i = 0; i < count; ++i)
        moved.push_back(start + i);
    return moved;
}

bool ActionEditSession::Commit(HWND owner, const ActionFields& fields)
{
    if (fields.name.IsEmpty()) {
        VellMessageBox(owner, TsText(14, L"Name is missing"), MB_ICONEXCLAMATION);
        return false;
    }
    m_action.SetName(fields.name);
    m_action.SetDescription(fields.description);
    if (fields.menuCommand) {
        if (fields.menuText.IsEmpty()) {
            VellMessageBox(owner, TsText(15, L"Menu command is missing"), MB_ICONEXCLAMATION);
            return false;
        }
        m_action.SetMenuText(fields.menuText);
    }
    m_action.SetActivation((fields.menuCommand ? ActivateByMenuCommand : 0) |
                           (fields.stateChange ? ActivateOnStateChange : 0) |
                           (fields.checkOut ? ActivateOnCheckOut : 0) | (fields.add ? ActivateOnAdd : 0));

    // Every command that has no row is a removed one: it goes with the old list.
    std::map<Cmd*, std::unique_ptr<Cmd>> owned;
    while (!m_action.commands.IsEmpty()) {
        std::unique_ptr<Cmd> command = m_action.commands.RemoveHead();
        Cmd* key = command.get();
        owned[key] = std::move(command);
    }
    for (std::unique_ptr<Cmd>& command : m_added) {
        Cmd* key = command.get();
        owned[key] = std::move(command);
    }
    m_added.clear();
    for (Cmd* row : m_rows)
        m_action.commands.AddTail(std::move(owned.at(row)));
    m_committed = true;
    return true;
}
