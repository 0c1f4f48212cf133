// The run context's vault reference and the wiring of a state-change file's context.
#include "model/ActionData.h"
#include "QorHost.h"

ActionData::~ActionData()
{
    if (m_vault)
        m_vault->Release();
}

void ActionData::SetVault(IQorVault* vault)
{
    if (vault == m_vault)
        return;
    if (vault)
        vault->AddRef();
    if (m_vault)
        m_vault->Release();
    m_vault = vault;
}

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
