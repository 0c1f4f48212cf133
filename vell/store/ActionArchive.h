// The list container of the action archive: the version marker, the count and the action records.
#pragma once
#include <memory>
#include "model/Action.h"
#include "CArchive.h"
#include "CList.h"

using ActionList = CList<std::unique_ptr<Action>>;

// Writes -1801, the number of actions and every action at the current version.
void WriteActionList(CArchive& ar, ActionList& actions);

// The start of a stored list: its version and the number of actions that follow.
struct ActionListHeader {
    int version;
    int count;
};

// Reads the first int: negative, it is minus the version and the count follows; else it is the
// count of a list at version 1. A negative count, or one beyond the data, is an archive exception.
ActionListHeader ReadActionListHeader(CArchive& ar);

// Reads one action record at the version into a new action.
std::unique_ptr<Action> ReadAction(CArchive& ar, int version);

// Reads a whole list container, appending its actions to the list; returns the highest menu id
// read (0 when none). Raises CArchiveException when the container is malformed or passes the bounds
// of ArchiveReadLimit.
int ReadActionList(CArchive& ar, ActionList& out);
