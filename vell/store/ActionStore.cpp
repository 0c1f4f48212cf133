// The action store: lock, save counter, load, save with merge and renumbering, in the vault dictionary.
#include "store/ActionStore.h"
#include <climits>
#include <comutil.h>
#include <set>
#include <wrl/client.h>
#include "CWaitCursor.h"
#include "store/HexStringFile.h"
#include "QorHost.h"
#include "Str.h"
#include "VellMessageBox.h"
#include "VellText.h"

using Microsoft::WRL::ComPtr;

const wchar_t VellAddInDict[] = L"VellAddInDict";

namespace {
// The last save counter before it starts again at 1.
const int kHighestSaveCounter = 268435457;
// One lock round: 100 attempts 50 ms apart.
const int kLockRoundMs = 5000;
const int kLockStepMs = 50;

// The decimal value of the leading digits, 0 when there are none; clamped to the int range.
int LeadingDecimal(const wchar_t* text)
{
    long long value = 0;
    for (; text && *text >= L'0' && *text <= L'9'; ++text) {
        value = value * 10 + (*text - L'0');
        if (value > INT_MAX)
            return INT_MAX;
    }
    return static_cast<int>(value);
}

// The highest menu id of the list, never below the counter's start (as a load counts it).
int HighestMenuId(const ActionList& actions)
{
    int highest = FirstActionMenuCmdId;
    for (POSITION position = actions.GetHeadPosition(); position;) {
        const int id = actions.GetNext(position)->GetMenuId();
        if (id > highest)
            highest = id;
    }
    return highest;
}

void ShowArchiveError()
{
    VellMessageBox(nullptr, TsText(4, L"Error creating archive"), MB_OK);
}
}

bool ActionStore::LockDictionary(IQorDictionary* dictionary)
{
    if (lockHeld)
        return true;
    _bstr_t busy(L"Busy");
    int remaining = kLockRoundMs;
    bool removed = false;
    for (;;) {
        const HRESULT hr = dictionary->TestAndSetString(BusyKey, busy.GetBSTR());
        if (FAILED(hr)) {
            Sleep(lockWaitMs);
            return false;
        }
        if (hr == S_OK)
            break;
        Sleep(lockWaitMs);
        remaining -= kLockStepMs;
        if (remaining > 0)
            continue;
        // The lock outlived a whole round: its holder presumably died. Take it over once.
        if (removed)
            return false;
        removed = true;
        remaining = kLockRoundMs;
        if (FAILED(dictionary->Remove(BusyKey)))
            return false;
    }
    lockHeld = true;
    return true;
}

void ActionStore::UnlockDictionary(IQorDictionary* dictionary)
{
    dictionary->Remove(BusyKey);
    lockHeld = false;
}

int ActionStore::ReadSaveCounter(IQorDictionary* dictionary)
{
    _bstr_t text;
    if (FAILED(dictionary->GetString(SaveCounterKey, text.GetAddress())))
        return -1;
    return LeadingDecimal(static_cast<const wchar_t*>(text));
}

void ActionStore::SerializeActions(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteActionList(ar, actions);
        return;
    }
    // Read into a fresh list so that a malformed archive leaves the list as it was.
    ActionList fresh;
    const int highest = ReadActionList(ar, fresh);
    actions.RemoveAll();
    while (!fresh.IsEmpty())
        actions.AddTail(fresh.RemoveHead());
    menuIdCounter = highest > FirstActionMenuCmdId ? highest : FirstActionMenuCmdId;
}

bool ActionStore::LoadActions(IQorVault* vault)
{
    CWaitCursor wait;
    _bstr_t name(VellAddInDict);
    ComPtr<IQorDictionary> dictionary;
    if (FAILED(vault->GetDictionary(name.GetBSTR(), 0, dictionary.GetAddressOf())) || !dictionary)
        return false;
    if (!LockDictionary(dictionary.Get()))
        return false;
    _bstr_t text;
    const HRESULT read = dictionary->GetString(ActionListKey, text.GetAddress());
    const int counter = SUCCEEDED(read) ? ReadSaveCounter(dictionary.Get()) : 0;
    UnlockDictionary(dictionary.Get());
    dictionary.Reset();
    if (FAILED(read))
        return false;
    if (!static_cast<const wchar_t*>(text)) {
        saveCounterAtLoad = counter;
        loaded = true;
        return true;
    }
    HexStringFile file;
    if (!file.FromHexString(static_cast<const wchar_t*>(text)))
        return false;
    try {
        CArchive ar(&file, CArchive::load);
        SerializeActions(ar);
    } catch (const CArchiveException&) {
        return false;
    } catch (const CFileException&) {
        return false;
    }
    // The counter belongs to the list just read: taken only with it, so that a failed load can
    // never make the next save skip the merge.
    saveCounterAtLoad = counter;
    loadTimeHighestId = menuIdCounter;
    loaded = true;
    return true;
}

CString ActionStore::WriteHexText()
{
    HexStringFile file;
    CArchive ar(&file, CArchive::store);
    SerializeActions(ar);
    ar.Close();
    return file.ToHexString();
}

int ActionStore::MergeStoredActions(IQorDictionary* dictionary)
{
    const int m = loadTimeHighestId;
    _bstr_t text;
    if (FAILED(dictionary->GetString(ActionListKey, text.GetAddress())))
        return -1;
    if (!static_cast<const wchar_t*>(text))
        return m;

    // The whole stored list is read before anything changes, so a malformed one changes nothing.
    HexStringFile file;
    if (!file.FromHexString(static_cast<const wchar_t*>(text)))
        return -1;
    ActionList stored;
    int highestStored = 0;
    try {
        CArchive ar(&file, CArchive::load);
        highestStored = ReadActionList(ar, stored);
    } catch (const CArchiveException&) {
        return -1;
    } catch (const CFileException&) {
        return -1;
    }

    std::set<int> stillStored;
    while (!stored.IsEmpty()) {
        std::unique_ptr<Action> s = stored.RemoveHead();
        const int id = s->GetMenuId();
        if (id > m) {
            // Created by another client since this one loaded.
            actions.AddTail(std::move(s));
            continue;
        }
        stillStored.insert(id);
        // The first action of that id takes the stored version unless this client modified it;
        // a stored action that this client removed stays removed.
        for (POSITION position = actions.GetHeadPosition(); position;) {
            std::unique_ptr<Action>& mine = actions.GetNext(position);
            if (mine->GetMenuId() != id)
                continue;
            if (!mine->modified)
                mine = std::move(s);
            break;
        }
    }
    // Actions that existed at load time and that another client has removed since.
    for (POSITION position = actions.GetHeadPosition(); position;) {
        const POSITION at = position;
        const int id = actions.GetNext(position)->GetMenuId();
        if (id <= m && !stillStored.count(id))
            actions.RemoveAt(at);
    }
    return highestStored > m ? highestStored : m;
}

bool ActionStore::SaveActions(IQorVault* vault)
{
    CWaitCursor wait;
    CString text;
    try {
        text = WriteHexText();
    } catch (const CArchiveException&) {
        ShowArchiveError();
        return true;
    } catch (const CFileException&) {
        ShowArchiveError();
        return true;
    }

    _bstr_t name(VellAddInDict);
    ComPtr<IQorDictionary> dictionary;
    if (FAILED(vault->GetDictionary(name.GetBSTR(), 1, dictionary.GetAddressOf())) || !dictionary)
        return false;
    if (!LockDictionary(dictionary.Get()))
        return false;
    const int a = ReadSaveCounter(dictionary.Get());
    if (a < 0) {
        UnlockDictionary(dictionary.Get());
        return false;
    }
    if (a != saveCounterAtLoad) {
        // Another client saved since this one loaded: merge, then number this client's new
        // actions and the other client's above every id now known.
        const int base = MergeStoredActions(dictionary.Get());
        if (base < 0) {
            UnlockDictionary(dictionary.Get());
            return false;
        }
        menuIdCounter = base;
        for (POSITION position = actions.GetHeadPosition(); position;) {
            Action& action = *actions.GetNext(position);
            if (action.GetMenuId() > loadTimeHighestId)
                action.SetMenuId(++menuIdCounter);
        }
        try {
            text = WriteHexText();  // a fresh file: an emptied one cannot be seeked to its start
        } catch (const CArchiveException&) {
            UnlockDictionary(dictionary.Get());
            ShowArchiveError();
            return true;
        } catch (const CFileException&) {
            UnlockDictionary(dictionary.Get());
            ShowArchiveError();
            return true;
        }
    }

    // The counter goes first: a list written without its new counter would let another
    // client's next save overwrite it without merging.
    const int counter = a < kHighestSaveCounter ? a + 1 : 1;
    Str counterText;
    counterText.Format(L"%d", counter);
    _bstr_t counterBstr(counterText.c_str());
    _bstr_t listBstr(text.GetString());
    bool written = SUCCEEDED(dictionary->SetString(SaveCounterKey, counterBstr.GetBSTR()));
    if (written)
        written = SUCCEEDED(dictionary->SetString(ActionListKey, listBstr.GetBSTR()));
    if (written) {
        // The dictionary now holds this list: only actions above its highest id are new to it,
        // so that the next save never takes this client's stored actions for another's.
        saveCounterAtLoad = counter;
        loadTimeHighestId = HighestMenuId(actions);
    }
    UnlockDictionary(dictionary.Get());
    return written;
}
