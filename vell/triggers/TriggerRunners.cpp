// The add, check-out and state-change runners.
#include "triggers/TriggerRunners.h"
#include "triggers/PathPattern.h"

namespace {
// Runs the action once when its pattern accepts one of the paths.
bool RunOnFirstMatch(Action& action, const CString& pattern, const CList<CString>& paths, ActionData& data,
                     bool after, bool& cancel)
{
    for (POSITION position = paths.GetHeadPosition(); position;) {
        if (!MatchPathPattern(pattern, paths.GetNext(position), data))
            continue;
        action.cancel = false;
        data.action = &action;
        action.Run(data);
        if (!after)
            cancel = action.cancel;
        return true;
    }
    return false;
}
}

StateRunContext::StateRunContext(Action& action)
{
    data.names = &names;
    data.ids = &ids;
    data.flags = &flags;
    data.parents = &parents;
    data.selectedFolders = &selectedFolders;
    data.action = &action;
}

bool RunAddActions(ActionList& actions, const CList<CString>& paths, ActionData& data, bool after, bool& cancel)
{
    cancel = false;
    bool ran = false;
    for (POSITION position = actions.GetHeadPosition(); position;) {
        Action& action = *actions.GetNext(position);
        if ((action.GetActivation() & ActivateOnAdd) && action.addAfter == after)
            ran |= RunOnFirstMatch(action, action.addPattern, paths, data, after, cancel);
    }
    return ran;
}

bool RunCheckOutActions(ActionList& actions, const CList<CString>& paths, ActionData& data, bool after, int kind,
                        bool& cancel)
{
    cancel = false;
    bool ran = false;
    for (POSITION position = actions.GetHeadPosition(); position;) {
        Action& action = *actions.GetNext(position);
        if ((action.GetActivation() & ActivateOnCheckOut) && action.checkOutAfter == after &&
            action.checkOutKind == kind)
            ran |= RunOnFirstMatch(action, action.checkOutPattern, paths, data, after, cancel);
    }
    return ran;
}

StateRunContext& GetRunContext(StateRunContextList& contexts, Action& action)
{
    for (POSITION position = contexts.GetHeadPosition(); position;) {
        StateRunContext& context = *contexts.GetNext(position);
        if (context.data.action->GetMenuId() == action.GetMenuId())
            return context;
    }
    return *contexts.GetAt(contexts.AddTail(std::unique_ptr<StateRunContext>(new StateRunContext(action))));
}

bool RunStateChangeActions(ActionList& actions, StateItemList& items, bool after, bool& cancel)
{
    cancel = false;
    StateRunContextList contexts;
    for (POSITION itemPosition = items.GetHeadPosition(); itemPosition;) {
        StateActionData& item = *items.GetNext(itemPosition);
        for (POSITION position = actions.GetHeadPosition(); position;) {
            Action& action = *actions.GetNext(position);
            StateRunContext& context = GetRunContext(contexts, action);
            if (!(action.GetActivation() & ActivateOnStateChange) || action.stateAfter != after ||
                item.stateId != action.stateId || !MatchPathPattern(action.statePattern, item.path, item.data))
                continue;
            action.cancel = false;
            context.names.AddTail(item.fileName);
            context.ids.AddTail(item.ids.GetHead());
            context.parents.AddTail(item.parents.GetHead());
            context.data.parentWindow = item.data.parentWindow;
            context.data.folderId = item.data.folderId;
            context.data.SetVault(item.data.GetVault());
        }
    }
    bool ran = false;
    for (POSITION position = contexts.GetHeadPosition(); position;) {
        StateRunContext& context = *contexts.GetNext(position);
        if (context.names.IsEmpty())
            continue;
        context.data.namesPosition = context.names.GetHeadPosition();
        context.data.idsPosition = context.ids.GetHeadPosition();
        context.data.flagsPosition = context.flags.GetHeadPosition();
        context.data.parentsPosition = context.parents.GetHeadPosition();
        Action& action = *context.data.action;
        action.Run(context.data);
        ran = true;
        if (!after)
            cancel = cancel || action.cancel;
    }
    return ran;
}
