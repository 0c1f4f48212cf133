// The trigger runners: which actions an add, a check-out change or a state change starts, and their cancel result.
#pragma once
#include <memory>
#include "store/ActionArchive.h"
#include "model/ActionData.h"
#include "CList.h"
#include "CString.h"

using StateItemList = CList<std::unique_ptr<StateActionData>>;

// The run context of one action within one state-change event, with the five lists it owns.
class StateRunContext {
public:
    explicit StateRunContext(Action& action);
    StateRunContext(const StateRunContext&) = delete;
    StateRunContext& operator=(const StateRunContext&) = delete;

    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;  // stays empty: a state change passes no flags
    CList<long> parents;
    CList<long> selectedFolders;
    ActionData data;
};

using StateRunContextList = CList<std::unique_ptr<StateRunContext>>;

// Each runner runs every action in list order whose trigger bit, before/after mark (and check-out
// kind) match, at most once per event, when its path pattern accepts one of the affected paths.
// cancel is set false first; for a "before" event (after false) it is the last run action's
// cancel result. All actions run on the shared context, which keeps every affected file.
// The result tells whether any action ran.
bool RunAddActions(ActionList& actions, const CList<CString>& paths, ActionData& data, bool after, bool& cancel);
// kind: 1 check out, 2 check in, 3 undo check out.
bool RunCheckOutActions(ActionList& actions, const CList<CString>& paths, ActionData& data, bool after, int kind,
                        bool& cancel);
// Each action runs once with exactly the changed files that reach its state and match its
// pattern; for a "before" event any action that cancels cancels the event.
bool RunStateChangeActions(ActionList& actions, StateItemList& items, bool after, bool& cancel);

// The context of the action (the one with the same menu id) in the list, appended when it is new.
StateRunContext& GetRunContext(StateRunContextList& contexts, Action& action);
