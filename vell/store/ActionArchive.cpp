// The list container of the action archive.
#include "store/ActionArchive.h"
#include <climits>
#include "store/ArchiveForms.h"
#include "store/ArchiveReadLimit.h"

void WriteActionList(CArchive& ar, ActionList& actions)
{
    ar << -ActionArchiveVersion << actions.GetCount();
    for (POSITION position = actions.GetHeadPosition(); position;)
        actions.GetNext(position)->Serialize(ar, ActionArchiveVersion);
}

ActionListHeader ReadActionListHeader(CArchive& ar)
{
    int first;
    ar >> first;
    if (first >= 0) {
        // The legacy form: the count without a version marker, at version 1.
        if (static_cast<ULONGLONG>(first) > ar.GetBytesLeft())
            throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
        ArchiveReadLimit::Charge(ar, static_cast<ULONGLONG>(first));
        return {1, first};
    }
    const int version = first == INT_MIN ? INT_MAX : -first;
    return {version, ReadArchiveCount(ar)};
}

std::unique_ptr<Action> ReadAction(CArchive& ar, int version)
{
    std::unique_ptr<Action> action(new Action);
    action->Serialize(ar, version);
    return action;
}

int ReadActionList(CArchive& ar, ActionList& out)
{
    const ArchiveReadLimit limit(ar);
    int highest = 0;
    const ActionListHeader header = ReadActionListHeader(ar);
    for (int i = 0; i < header.count; ++i) {
        std::unique_ptr<Action> action = ReadAction(ar, header.version);
        if (action->GetMenuId() > highest)
            highest = action->GetMenuId();
        out.AddTail(std::move(action));
    }
    return highest;
}
