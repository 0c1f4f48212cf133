// The action store: lock, save counter, load, save with merge and renumbering, in the vault dictionary.
#include "store/ActionStore.h"
#include <climits>
#include <comutil.h>
#include <map>
#include <new>
#include <set>
#include <wrl/client.h>
#include "CWaitCursor.h"
#include "store/ByteCounter.h"
#include "store/HexTextReader.h"
#include "store/HexTextWriter.h"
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

// The dictionary's lock for one load or save: released on every way out once taken.
class DictionaryLock {
public:
    DictionaryLock(ActionStore& store, IQorDictionary* dictionary)
        : m_store(store), m_dictionary(dictionary), m_held(store.LockDictionary(dictionary))
    {
    }
    DictionaryLock(const DictionaryLock&) = delete;
    DictionaryLock& operator=(const DictionaryLock&) = delete;
    ~DictionaryLock() { Release(); }

    bool Held() const { return m_held; }
    void Release()
    {
        if (m_held)
            m_store.UnlockDictionary(m_dictionary);
        m_held = false;
    }

private:
    ActionStore& m_store;
    IQorDictionary* m_dictionary;
    bool m_held;
};

// Reads the list of a stored text of that many characters into out, with the highest menu id read: false
// when the text or the list is malformed or too large. The text is decoded as the archive reads it, and the
// characters after the list are checked too, so that any text that is no hexadecimal digit pairs is refused.
bool ReadStoredList(const wchar_t* text, size_t characters, ActionList& out, int& highest)
{
    HexTextReader file;
    if (!file.Attach(text, characters))
        return false;
    try {
        CArchive ar(&file, CArchive::load);
        highest = ReadActionList(ar, out);
    } catch (const CArchiveException&) {
        return false;
    } catch (const CFileException&) {
        return false;
    }
    return file.RestIsValid();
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
    TakeList(fresh, highest);
}

void ActionStore::TakeList(ActionList& fresh, int highest)
{
    actions.RemoveAll();
    actions.Splice(fresh);
    menuIdCounter = highest > FirstActionMenuCmdId ? highest : FirstActionMenuCmdId;
}

bool ActionStore::LoadActions(IQorVault* vault)
{
    // Memory that runs out anywhere in a load is a failed load: the list and its ids change only
    // after the whole list was read, without allocating.
    try {
        CWaitCursor wait;
        _bstr_t name(VellAddInDict);
        ComPtr<IQorDictionary> dictionary;
        if (FAILED(vault->GetDictionary(name.GetBSTR(), 0, dictionary.GetAddressOf())) || !dictionary)
            return false;
        _bstr_t text;
        HRESULT read;
        int counter;
        {
            DictionaryLock lock(*this, dictionary.Get());
            if (!lock.Held())
                return false;
            read = dictionary->GetString(ActionListKey, text.GetAddress());
            counter = SUCCEEDED(read) ? ReadSaveCounter(dictionary.Get()) : 0;
        }
        dictionary.Reset();
        if (FAILED(read))
            return false;
        if (!static_cast<const wchar_t*>(text)) {
            saveCounterAtLoad = counter;
            loaded = true;
            return true;
        }
        if (!ReadHexText(text, text.length()))
            return false;
        // The counter belongs to the list just read: taken only with it, so that a failed load can
        // never make the next save skip the merge.
        saveCounterAtLoad = counter;
        loadTimeHighestId = menuIdCounter;
        loaded = true;
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

CString ActionStore::WriteHexText()
{
    // Written twice: once to count the bytes, then as text into room of that size, taken at once. A
    // text that grows as it fills is copied at each step and touches about twice the memory.
    ByteCounter counter;
    {
        CArchive ar(&counter, CArchive::store);
        SerializeActions(ar);
        ar.Close();
    }
    HexTextWriter file(counter.GetLength());
    CArchive ar(&file, CArchive::store);
    SerializeActions(ar);
    ar.Close();
    return file.TakeText();
}

bool ActionStore::ReadHexText(const wchar_t* text, size_t characters)
{
    ActionList fresh;
    int highest = 0;
    if (!ReadStoredList(text, characters, fresh, highest))
        return false;
    TakeList(fresh, highest);
    return true;
}

int ActionStore::MergeStoredActions(IQorDictionary* dictionary)
{
    try {
        const int m = loadTimeHighestId;
        _bstr_t text;
        if (FAILED(dictionary->GetString(ActionListKey, text.GetAddress())))
            return -1;
        if (!static_cast<const wchar_t*>(text))
            return m;

        // Everything that can fail or allocate comes before the list in memory changes: the whole
        // stored list is read, split into the actions that existed at load time and the ones other
        // clients created since, and the first action in memory of each id is looked up.
        ActionList stored;
        int highestStored = 0;
        if (!ReadStoredList(text, text.length(), stored, highestStored))
            return -1;
        ActionList existing, created;
        std::set<int> stillStored;
        while (!stored.IsEmpty()) {
            std::unique_ptr<Action> s = stored.RemoveHead();
            const int id = s->GetMenuId();
            if (id > m) {
                created.AddTail(std::move(s));
            } else {
                stillStored.insert(id);
                existing.AddTail(std::move(s));
            }
        }
        std::map<int, std::unique_ptr<Action>*> firstOfId;
        for (POSITION position = actions.GetHeadPosition(); position;) {
            std::unique_ptr<Action>& mine = actions.GetNext(position);
            firstOfId.emplace(mine->GetMenuId(), &mine);
        }

        // The first action of a stored id takes the stored version unless this client modified it;
        // a stored action that this client removed stays removed.
        for (POSITION position = existing.GetHeadPosition(); position;) {
            std::unique_ptr<Action>& s = existing.GetNext(position);
            const auto mine = firstOfId.find(s->GetMenuId());
            if (mine != firstOfId.end() && !(*mine->second)->modified)
                *mine->second = std::move(s);
        }
        // Actions that existed at load time and that another client has removed since.
        for (POSITION position = actions.GetHeadPosition(); position;) {
            const POSITION at = position;
            const int id = actions.GetNext(position)->GetMenuId();
            if (id <= m && !stillStored.count(id))
                actions.RemoveAt(at);
        }
        actions.Splice(created);
        return highestStored > m ? highestStored : m;
    } catch (const std::bad_alloc&) {
        return -1;
    }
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
    DictionaryLock lock(*this, dictionary.Get());
    if (!lock.Held())
        return false;
    const int a = ReadSaveCounter(dictionary.Get());
    if (a < 0)
        return false;
    if (a != saveCounterAtLoad) {
        // Another client saved since this one loaded: merge, then number this client's new
        // actions and the other client's above every id now known.
        const int base = MergeStoredActions(dictionary.Get());
        if (base < 0)
            return false;
        menuIdCounter = base;
        for (POSITION position = actions.GetHeadPosition(); position;) {
            Action& action = *actions.GetNext(position);
            if (action.GetMenuId() > loadTimeHighestId)
                action.SetMenuId(++menuIdCounter);
        }
        try {
            text = WriteHexText();  // a fresh file: an emptied one cannot be seeked to its start
        } catch (const CArchiveException&) {
            lock.Release();
            ShowArchiveError();
            return true;
        } catch (const CFileException&) {
            lock.Release();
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
    return written;
}
