// CVellAddIn::HandleCommand: the run context from the host's items, and the actions a command or event runs.
#include <memory>
#include "AfxModuleState.h"
#include "addin/CVellAddIn.h"
#include "ComBoundary.h"
#include "addin/DefaultStringFile.h"
#include "store/ActionListCopy.h"
#include "triggers/FolderFiles.h"
#include "PathText.h"
#include "QorPtr.h"
#include "TypedSafeArray.h"
#include "triggers/TriggerRunners.h"
#include "VellMessageBox.h"
#include "VellText.h"

namespace {
// Sets the flag for its lifetime.
class BusyMark {
public:
    explicit BusyMark(bool& busy) : m_busy(busy) { m_busy = true; }
    // Clears the flag rather than restoring an earlier value, so two marks on one flag must not
    // overlap. This is also why copying is deleted.
    ~BusyMark() { m_busy = false; }
    BusyMark(const BusyMark&) = delete;
    BusyMark& operator=(const BusyMark&) = delete;

private:
    bool& m_busy;
};

bool IsSecondTextAdd(long type)
{
    return type == BeforeAddSecondCommand || type == AfterAddSecondCommand;
}

bool IsAdd(long type)
{
    return type == BeforeAddCommand || type == AfterAddCommand || IsSecondTextAdd(type);
}

CString FileNameOf(const CString& path)
{
    return CString(NameOfPath(path.GetString()).c_str());
}

// The lists of one command; the run context points into them.
struct CommandLists {
    // names, ids, flags and parents run in parallel: the same place in each describes the same
    // file. fullPaths holds only items named by a record, not files gathered from a selected
    // folder.
    CList<CString> names;
    CList<CString> fullPaths;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selectedFolders;
    StateItemList stateItems;
};
}

STDMETHODIMP CVellAddIn::HandleCommand(QorCmd* cmd, SAFEARRAY** items)
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return ComBoundary([&] { return Handle(cmd, items); });
}

HRESULT CVellAddIn::Handle(QorCmd* cmd, SAFEARRAY** items)
{
    // Dialogs and message boxes of a running command pump messages; a command that arrives meanwhile
    // does nothing.
    if (m_busy)
        return S_OK;
    if (!cmd)
        return E_POINTER;
    // Placed after the m_busy test, which it would otherwise trip itself. From here every return
    // or exception clears the flag.
    BusyMark busy(m_busy);
    const HWND window = static_cast<HWND>(LongToHandle(cmd->window));
    const ComPtr<IQorVault> vault = QueryAs<IQorVault>(cmd->vault);
    if (!vault) {
        VellMessageBox(window, TsText(10, L"The command failed because this Add-In could not find the vault"),
                       MB_ICONERROR);
        return E_FAIL;
    }
    DefaultStringFile stringFile;
    if (!items || !*items)
        return E_POINTER;
    // A one-dimensional array of records of the size this build reads, read in place.
    if (SafeArrayGetDim(*items) != 1 || SafeArrayGetElemsize(*items) != sizeof(CommandFileRecord))
        return E_INVALIDARG;
    TypedSafeArray<CommandFileRecord> records(TypedSafeArray<CommandFileRecord>::Attach{}, *items, false);

    const long type = cmd->type;
    // Declared before data, and so destroyed after it, because data keeps pointers to these lists.
    CommandLists lists;
    CString lastPath;
    for (ULONG index = 0; index < records.Count(); ++index) {
        const CommandFileRecord* record = &records[index];
        // In a menu command an objectId below 2 marks a folder. Its files are collected in place
        // of a single entry, and lastPath stays unchanged.
        if (type == MenuCommand && record->objectId < 2) {
            lists.selectedFolders.AddTail(record->folderId);
            CollectFolderFiles(vault.Get(), record->folderId, lists.names, lists.ids, lists.flags, lists.parents);
            continue;
        }
        const std::wstring pathText = TextOf(IsSecondTextAdd(type) ? record->secondText : record->path);
        const CString path(pathText.c_str(), static_cast<int>(pathText.size()));
        lists.fullPaths.AddTail(path);
        lists.names.AddTail(FileNameOf(path));
        lastPath = path;

        long fileId = record->objectId;
        // Add records carry the two ids the other way round. With objectId 12 and folderId 80, an
        // add means file 80 in folder 12, while a check-in means file 12 in folder 80.
        if (type == BeforeAddCommand || type == AfterAddCommand) {
            fileId = record->folderId;
        } else if (IsSecondTextAdd(type)) {
            ComPtr<IQorFile> file;
            ComPtr<IQorFolder> folder;
            // Second-text adds take the file id from the vault, looked up by path.
            const HRESULT hr = vault->GetFileFromPath(_bstr_t(path.GetString()), &file, &folder);
            // A call that succeeds without yielding a file still fails here. The return ends the
            // whole command before any action has run, and cmd->cancel is left as it came.
            if (!file)
                return FAILED(hr) ? hr : E_INVALIDARG;
            const HRESULT idResult = file->GetId(&fileId);
            if (FAILED(idResult))
                return idResult;
        }
        lists.ids.AddTail(fileId);
        lists.flags.AddTail(true);
        lists.parents.AddTail(type == MenuCommand ? record->thirdId : IsAdd(type) ? record->objectId : record->folderId);
        // State-change actions run from these items, each with its own path and ids, and not from
        // the shared data below.
        if (type == BeforeStateChangeCommand || type == AfterStateChangeCommand)
            lists.stateItems.AddTail(std::unique_ptr<StateActionData>(new StateActionData(
                vault.Get(), window, path, record->objectId, record->folderId, record->extraValue)));
    }

    ActionData data;
    data.parentWindow = window;
    data.SetVault(vault.Get());
    data.SetFileLists(&lists.names, &lists.ids, &lists.flags, &lists.parents);
    data.selectedFolders = &lists.selectedFolders;
    // A starting value: the check-out and add branches replace it with the parent folder of the
    // last record's path.
    data.folderId = cmd->folderId;

    // True only if this very call loaded the list, which spares Administrate a second load. When
    // the load fails it stays false, so Administrate tries again.
    const bool loadedNow = !m_store.loaded && LoadActions(vault.Get());
    bool cancel = false;
    if (type == MenuCommand && cmd->menuId == AdminMenuCmdId) {
        Administrate(cmd, vault.Get(), loadedNow);
    } else if (type == MenuCommand) {
        for (POSITION position = m_store.actions.GetHeadPosition(); position;) {
            Action& action = *m_store.actions.GetNext(position);
            // The loop goes on after a match, so every action with this menu id runs, in list
            // order.
            if (action.GetMenuId() != cmd->menuId)
                continue;
            // One data object serves all matching actions, so the pointer must be set anew before
            // each run.
            data.action = &action;
            action.Run(data);
            if (action.refresh)
                cmd->refreshFlags = 1;
        }
    } else if (type == BeforeStateChangeCommand || type == AfterStateChangeCommand) {
        RunStateChangeActions(m_store.actions, lists.stateItems, type == AfterStateChangeCommand, cancel);
    } else if (type >= BeforeCheckOutCommand && type <= AfterUndoCheckOutCommand) {
        data.folderId = GetParentFolderId(vault.Get(), lastPath);
        // Relies on the six hook values being consecutive, in before and after pairs. Offset 0
        // gives kind 1, offset 3 gives 3 / 2 + 1 = 2, and offset 5 gives kind 3.
        const int kind = (type - BeforeCheckOutCommand) / 2 + 1;
        const bool after = type == AfterCheckOutCommand || type == AfterCheckInCommand || type == AfterUndoCheckOutCommand;
        RunCheckOutActions(m_store.actions, lists.fullPaths, data, after, kind, cancel);
    } else if (IsAdd(type)) {
        data.folderId = GetParentFolderId(vault.Get(), lastPath);
        RunAddActions(m_store.actions, lists.fullPaths, data, type == AfterAddCommand || type == AfterAddSecondCommand,
                      cancel);
    }
    // Written for every command that gets this far. Menu commands never touch the local cancel, so
    // they report 0.
    cmd->cancel = cancel ? 1 : 0;
    return S_OK;
}

void CVellAddIn::Administrate(QorCmd* cmd, IQorVault* vault, bool loadedNow)
{
    const HWND window = static_cast<HWND>(LongToHandle(cmd->window));
    vault->ReportDialogWindows(0, cmd->window);
    // The dialog edits what is stored; a failed reload leaves the list as it was.
    if (!loadedNow)
        LoadActions(vault);
    // It works on a copy, so that nothing of a cancelled dialog reaches the running list.
    ActionList working;
    CopyActionList(m_store.actions, working);
    ActionAdministration rows(working);
    // The counter goes into the dialog with the copy and comes back only on OK, so list and
    // counter stay in step.
    rows.menuIdCounter = m_store.menuIdCounter;
    // On Cancel the working copy is dropped here, but a list reloaded above stays in use.
    if (!administrationDialog(rows, vault, window))
        return;
    m_store.menuIdCounter = rows.menuIdCounter;
    // The old actions are deleted first, then the edited ones are moved over without another copy.
    m_store.actions.RemoveAll();
    while (!working.IsEmpty())
        m_store.actions.AddTail(working.RemoveHead());
    // The running list already holds the edits, so a failed save shows the message and leaves them
    // in memory.
    if (!SaveActions(vault))
        VellMessageBox(window, TsText(115, L"Error accessing database."), MB_OK);
    cmd->refreshFlags = 6;
}
