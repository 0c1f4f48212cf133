// The wiring of a state-change file's run context.
#include "model/ActionData.h"
#include "QorHost.h"

StateActionData::StateActionData(IQorVault* vault, HWND parentWindow, const CString& path, long fileId, long folderId,
                                 long stateId)
    : path(path), stateId(stateId)
{
    const wchar_t* text = path.GetString();
    const wchar_t* slash = wcsrchr(text, L'\\');
    fileName = slash ? slash + 1 : text;
    names.AddTail(fileName);
    ids.AddTail(fileId);
    flags.AddTail(false);
    parents.AddTail(folderId);
    data.parentWindow = parentWindow;
    data.SetVault(vault);
    data.folderId = folderId;
    data.names = &names;
    data.ids = &ids;
    data.flags = &flags;
    data.parents = &parents;
    data.namesPosition = names.GetHeadPosition();
    data.idsPosition = ids.GetHeadPosition();
    data.flagsPosition = flags.GetHeadPosition();
    data.parentsPosition = parents.GetHeadPosition();
}
