// The wiring of the run context's file lists, and a state-change file's context.
#include "model/ActionData.h"
#include "PathText.h"
#include "QorHost.h"

namespace {

// The position of element index of the list, or null when the list is shorter.
template <class T>
POSITION PositionAt(const CList<T>* list, int index)
{
    if (!list || index < 0)
        return nullptr;
    POSITION position = list->GetHeadPosition();
    for (int i = 0; i < index && position; ++i)
        list->GetNext(position);
    return position;
}

}  // namespace

void ActionData::SetFileLists(CList<CString>* names, CList<long>* ids, CList<bool>* flags, CList<long>* parents)
{
    this->names = names;
    this->ids = ids;
    this->flags = flags;
    this->parents = parents;
    MoveToFile(0);
}

void ActionData::MoveToFile(int index)
{
    namesPosition = PositionAt(names, index);
    idsPosition = PositionAt(ids, index);
    flagsPosition = PositionAt(flags, index);
    parentsPosition = PositionAt(parents, index);
}

StateActionData::StateActionData(IQorVault* vault, HWND parentWindow, const CString& path, long fileId, long folderId,
                                 long stateId)
    : path(path), stateId(stateId)
{
    fileName = NameOfPath(path.GetString()).c_str();
    names.AddTail(fileName);
    ids.AddTail(fileId);
    flags.AddTail(false);
    parents.AddTail(folderId);
    data.parentWindow = parentWindow;
    data.SetVault(vault);
    data.folderId = folderId;
    data.SetFileLists(&names, &ids, &flags, &parents);
}
