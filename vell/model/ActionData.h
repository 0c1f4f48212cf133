// ActionData: the run context that every command receives; StateActionData: one changed file of a state change.
#pragma once
#include <windows.h>
#include "CList.h"
#include "CString.h"
#include "ComOwners.h"
#include "QorHost.h"

class Action;

class ActionData {
public:
    // Everything cleared; whoever builds the context sets the lists, the folder id and the action.
    ActionData() = default;
    ActionData(const ActionData&) = delete;
    ActionData& operator=(const ActionData&) = delete;
    virtual ~ActionData() = default;

    IQorVault* GetVault() const { return m_vault.Get(); }
    // Keeps a reference to the vault and releases the old one.
    void SetVault(IQorVault* vault) { m_vault = vault; }

    // Points the context at the run's parallel file lists and every position at their heads.
    void SetFileLists(CList<CString>* names, CList<long>* ids, CList<bool>* flags, CList<long>* parents);
    // Puts every position at the file of that index: null in a list that is shorter (or for a negative index).
    void MoveToFile(int index);

    HWND parentWindow = nullptr;  // owner of every dialog and message box
    // Parallel lists: element n of each describes the same file. Not owned.
    CList<CString>* names = nullptr;
    CList<long>* ids = nullptr;
    CList<bool>* flags = nullptr;   // true: passed by the host; false: gathered from a selected folder
    CList<long>* parents = nullptr;
    CList<long>* selectedFolders = nullptr;
    long folderId = 0;              // the current folder
    Action* action = nullptr;       // the action being run
    POSITION cursor = nullptr;      // next command to run; null ends the run
    POSITION namesPosition = nullptr;
    POSITION idsPosition = nullptr;
    POSITION flagsPosition = nullptr;
    POSITION parentsPosition = nullptr;
    int fileCounter = 0;            // numbers generated files within one run
    CString configuration;          // the current configuration name

private:
    ComPtr<IQorVault> m_vault;
};

class StateActionData {
public:
    // One file of a state-change event; the file name is the part of the path after its last backslash.
    StateActionData(IQorVault* vault, HWND parentWindow, const CString& path, long fileId, long folderId, long stateId);
    StateActionData(const StateActionData&) = delete;
    StateActionData& operator=(const StateActionData&) = delete;
    virtual ~StateActionData() = default;

    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    ActionData data;  // wired to the four lists above, positions at their heads
    CString fileName;
    CString path;
    long stateId;
};
