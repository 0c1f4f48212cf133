// The action store: lock, save counter, load, save with merge and renumbering, in the vault dictionary.
#include "ActionStore.h"
#include <climits>
#include <set>
#include <wrl/client.h>
#include "CWaitCursor.h"
#include "HexStringFile.h"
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

// Owns one BSTR.
class BstrText {
public:
    BstrText() = default;
    explicit BstrText(const wchar_t* text) : m_text(SysAllocString(text)) {}
    BstrText(const BstrText&) = delete;
    BstrText& operator=(const BstrText&) = delete;
    ~BstrText() { SysFreeString(m_text); }

    BSTR Get() const { return m_text; }
    BSTR* Put()
    {
        SysFreeString(m_text);
        m_text = nullptr;
        return &m_text;
    }

private:
    BSTR m_text = nullptr;
};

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

// Reads the whole list container of a hexadecimal text into a fresh list. False when the text
// does not decode; CArchiveException when the archive is malformed.
bool ReadStoredList(const wchar_t* text, ActionList& out, int& highestId)
{
    HexStringFile file;
    if (!file.FromHexString(text))
        return false;
    CArchive ar(&file, CArchive::load);
    const ActionListHeader header = ReadActionListHeader(ar);
    for (int i = 0; i < header.count; ++i) {
        std::unique_ptr<Action> action = ReadAction(ar, header.version);
        if (action->GetMenuId() > highestId)
            highestId = action->GetMenuId();
        out.AddTail(std::move(action));
    }
    return true;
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
    const BstrText busy(L"Busy");
    int remaining = kLockRoundMs;
    bool removed = false;
    for (;;) {
        const HRESULT hr = dictionary->TestAndSetString(BusyKey, busy.Get());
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
    BstrText text;
    if (FAILED(dictionary->GetString(SaveCounterKey, text.Put())))
        return -1;
    return LeadingDecimal(text.Get());
}

void ActionStore::SerializeActions(CArchive& ar)
{
    if (ar.IsStoring()) {
        WriteActionList(ar, actions);
        return;
    }
    // Read into a fresh list so that a malformed archive leaves the list as it was.
    ActionList fresh;
    int counter = FirstActionMenuCmdId;
    const ActionListHeader header = ReadActionListHeader(ar);
    for (int i = 0; i < header.count; ++i) {
        std::unique_ptr<Action> action = ReadAction(ar, header.version);
        if (action->GetMenuId() > counter)
            counter = action->GetMenuId();
        fresh.AddTail(std::move(action));
    }
    actions.RemoveAll();
    while (!fresh.IsEmpty())
        actions.AddTail(fresh.RemoveHead());
    menuIdCounter = counter;
}

bool ActionStore::LoadActions(IQorVault* vault)
{
    CWaitCursor wait;
    const BstrText name(VellAddInDict);
    ComPtr<IQorDictionary> dictionary;
    if (FAILED(vault->GetDictionary(name.Get(), 0, dictionary.GetAddressOf())) || !dictionary)
        return false;
    if (!LockDictionary(dictionary.Get()))
        return false;
    BstrText text;
    const HRESULT read = dictionary->GetString(ActionListKey, text.Put());
    const int counter = SUCCEEDED(read) ? ReadSaveCounter(dictionary.Get()) : 0;
    UnlockDictionary(dictionary.Get());
    dictionary.Reset();
    if (FAILED(read))
        return false;
    if (!text.Get()) {
        saveCounterAtLoad = counter;
        loaded = true;
        return true;
    }
    HexStringFile file;
    if (!file.FromHexString(text.Get()))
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
    BstrText text;
    if (FAILED(dictionary->GetString(ActionListKey, text.Put())))
        return -1;
    if (!text.Get())
        return m;

    // The whole stored list is read before anything changes, so a malformed one changes nothing.
    ActionList stored;
    int highestStored = 0;
    try {
        if (!ReadStoredList(text.Get(), stored, highestStored))
            return -1;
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

    const BstrText name(VellAddInDict);
    ComPtr<IQorDictionary> dictionary;
    if (FAILED(vault->GetDictionary(name.Get(), 1, dictionary.GetAddressOf())) || !dictionary)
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
    const BstrText counterBstr(counterText);
    const BstrText listBstr(text);
    bool written = SUCCEEDED(dictionary->SetString(SaveCounterKey, counterBstr.Get()));
    if (written)
        written = SUCCEEDED(dictionary->SetString(ActionListKey, listBstr.Get()));
    if (written)
        saveCounterAtLoad = counter;
    UnlockDictionary(dictionary.Get());
    return written;
}
