// ActionStore: the add-in's action list and its store in the vault dictionary, with the lock, the save counter and the merge.
#pragma once
#include <windows.h>
#include "store/ActionArchive.h"
#include "CArchive.h"
#include "QorHost.h"

// The vault dictionary that holds the actions under the keys of AddInDictKey.
extern const wchar_t VellAddInDict[];

class ActionStore {
public:
    ActionStore() = default;
    ActionStore(const ActionStore&) = delete;
    ActionStore& operator=(const ActionStore&) = delete;

    // True when this object holds the lock afterwards: tries about 5 seconds, then removes a
    // lock that it presumes stale once and tries about 5 seconds more.
    bool LockDictionary(IQorDictionary* dictionary);
    // Removes the lock and clears the lock-held mark.
    void UnlockDictionary(IQorDictionary* dictionary);
    // The stored save counter: -1 when the read fails, 0 when absent or without leading digits.
    int ReadSaveCounter(IQorDictionary* dictionary);
    // Loads the list from the vault: true when it was loaded or the vault holds none yet. A
    // failed load leaves the list, its ids and the counters as they were.
    bool LoadActions(IQorVault* vault);
    // Saves the list, merging first when another client saved since this one loaded: false
    // when the caller must report a failure. An archive that cannot be written is reported
    // here ("Error creating archive") and counts as success.
    bool SaveActions(IQorVault* vault);
    // Merges the stored list into the list in memory: the new base for renumbering, or -1 on
    // failure, in which case the list in memory is unchanged.
    int MergeStoredActions(IQorDictionary* dictionary);
    // Writes the list container, or reads one: reading replaces the list only when the whole
    // container was read, restarting the menu-id counter at 101 and raising it to the highest id.
    void SerializeActions(CArchive& ar);
    // The list as hexadecimal text of its archive. Raises CArchiveException or CFileException.
    CString WriteHexText();
    // Reads the list from the hexadecimal text of an archive, of that many characters, as
    // SerializeActions does: false, with the list unchanged, when the text or the archive is malformed
    // (a null within the characters is no digit either).
    bool ReadHexText(const wchar_t* text, size_t characters);

    ActionList actions;
    int menuIdCounter = FirstActionMenuCmdId;
    int loadTimeHighestId = FirstActionMenuCmdId;  // actions above it were created since the last load
    bool lockHeld = false;
    int saveCounterAtLoad = 0;
    bool loaded = false;
    DWORD lockWaitMs = 50;  // the pause between lock attempts; tests shorten it

private:
    // Replaces the list by one read whole, with the menu-id counter at 101 raised to its highest id.
    void TakeList(ActionList& fresh, int highest);
};
