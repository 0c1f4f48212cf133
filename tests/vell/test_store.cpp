// The action store in the vault dictionary: lock, counter, load, save, merge, and malformed stored lists.
#include <gtest/gtest.h>
#include <algorithm>
#include <random>
#include <string>
#include <vector>
#include "store/ActionStore.h"
#include "AllocationTracking.h"
#include "store/ArchiveReadLimit.h"
#include "ArchiveTestBytes.h"
#include "commands/CmdSetCardVar.h"
#include "FakeDictionaryVault.h"
#include "HostTestFixture.h"
#include "MessageBoxAnswers.h"
#include "commands/PromptCommands.h"

namespace {

// Leaves `modified` false unless asked, which is how an action read from the dictionary looks to a
// merge. Tests pass true for actions a user added or edited, because a merge swaps an unmodified
// action for the stored one.
std::unique_ptr<Action> MakeAction(int id, const wchar_t* name, bool modified = false)
{
    std::unique_ptr<Action> action(new Action);
    action->SetMenuId(id);
    action->SetName(name);
    action->modified = modified;
    return action;
}

std::vector<int> Ids(ActionStore& store)
{
    std::vector<int> ids;
    // GetNext returns the element at the position and moves the position on, to null after the
    // tail, so an empty list gives an empty vector.
    for (POSITION position = store.actions.GetHeadPosition(); position;)
        ids.push_back(store.actions.GetNext(position)->GetMenuId());
    return ids;
}

std::vector<std::wstring> Names(ActionStore& store)
{
    std::vector<std::wstring> names;
    for (POSITION position = store.actions.GetHeadPosition(); position;)
        names.push_back(store.actions.GetNext(position)->GetName().GetString());
    return names;
}

// Goes through WriteActionList, the list's own writer. Tests that compare with these bytes
// therefore check what the store does with a list, while the hand-built Golden lists further down
// check the layout itself.
Bytes ListBytes(ActionList& actions)
{
    return StoreBytes([&](CArchive& ar) { WriteActionList(ar, actions); });
}

// Serves two ways: as the text a test puts under ActionListKey, and as the text it expects there
// after a save. Comparing two lists by this text compares everything that is written for them, not
// just ids and names.
std::wstring ListHex(ActionList& actions)
{
    return Golden{ListBytes(actions)}.Hex();
}

int Count(const std::vector<std::wstring>& calls, const std::wstring& call)
{
    int n = 0;
    for (const auto& c : calls)
        n += c == call;
    return n;
}

// On the test vault host; any message box fails the test: the store shows one only when an
// archive cannot be written.
struct StoreFixture : HostTestFixture {
    // A store that waits no time between lock attempts.
    static std::unique_ptr<ActionStore> NewStore()
    {
        // With a real wait, the lock test, which makes up to 200 attempts in one case, would spend
        // its time sleeping.
        std::unique_ptr<ActionStore> store(new ActionStore);
        store->lockWaitMs = 0;
        return store;
    }

    // The vault's action dictionary, made when absent.
    testhost::Dictionary& Entries() { return host.Model().CreateDictionary(L"VellAddInDict"); }

    // Puts a list of actions with the given ids into the dictionary.
    void StoreList(const std::vector<int>& ids)
    {
        // Replaces only the list entry. The save counter stays as it was, and where it is absent
        // it reads as 0, so a store loading this list starts with saveCounterAtLoad 0.
        ActionList list;
        for (int id : ids)
            list.AddTail(MakeAction(id, (L"stored " + std::to_wstring(id)).c_str()));
        Entries()[ActionListKey] = ListHex(list);
    }

    // The keys written with SetString, in order.
    std::vector<std::wstring> KeysWritten()
    {
        // Holds the attempts, including those the host was told to fail, since the last
        // ClearCalls. A test that is to see one save only has to clear the calls first.
        std::vector<std::wstring> keys;
        for (const testhost::HostCall& call : host.CallsTo(L"IQorDictionary::SetString"))
            keys.push_back(call.args.at(0));
        return keys;
    }

    size_t CallCount(const wchar_t* method) { return host.CallsTo(method).size(); }

    IQorVault* Vault() { return vault.Get(); }

    // Initialised after the base class, so `host` exists by then. The smart pointer keeps the
    // vault referenced for the whole test, and Vault() hands out the plain pointer without adding
    // a reference.
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
};

}  // namespace

// A round is 100 attempts. With a stale lock the first 100 fail, the entry is removed and attempt
// 101 succeeds. If the lock still can't be taken, the second round runs out at 200 and no second
// removal is tried. Errors are not retried: a failing test-and-set stops after 1 attempt, a
// failing removal after the first 100.
TEST_F(StoreFixture, LockTakesOverAStaleLockOnceThenGivesUp)
{
    const struct {
        bool stale;
        const wchar_t* failing;  // a method that always answers `code`
        HRESULT code;
        bool locked;
        size_t attempts, removals;
        const char* reason;
    } cases[] = {
        {false, nullptr, S_OK, true, 1, 0, "free lock"},
        {true, nullptr, S_OK, true, 101, 1, "a lock left behind is removed after one round"},
        {true, L"TestAndSetString", S_FALSE, false, 200, 1, "a lock that keeps coming back: two rounds, then give up"},
        {false, L"TestAndSetString", E_FAIL, false, 1, 0, "a failing test-and-set fails at once"},
        {true, L"Remove", E_FAIL, false, 100, 1, "the stale lock cannot be removed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        host.ClearCalls();
        // FailAlways stays in force until it is cleared, so without this a failing method would
        // carry over into the next row.
        host.ClearFailures();
        Entries().clear();
        if (c.stale)
            Entries()[BusyKey] = L"Busy";
        // S_FALSE is a success code, so the store reads it as "the key is there already" and tries
        // again, while E_FAIL ends the attempt. That is why the two TestAndSetString rows differ
        // so much in their counts.
        if (c.failing)
            host.FailAlways(c.failing, c.code);
        Microsoft::WRL::ComPtr<IQorDictionary> d;
        ASSERT_EQ(Vault()->GetDictionary(Text(L"VellAddInDict"), 0, &d), S_OK);
        std::unique_ptr<ActionStore> store = NewStore();
        EXPECT_EQ(store->LockDictionary(d.Get()), c.locked);
        EXPECT_EQ(store->lockHeld, c.locked);
        EXPECT_EQ(CallCount(L"TestAndSetString"), c.attempts);
        EXPECT_EQ(CallCount(L"Remove"), c.removals);
        if (c.locked) {
            EXPECT_EQ(Entries()[BusyKey], L"Busy");
            // The counts above have been checked by now. Starting from an empty record lets the
            // next check show that a second lock is answered from lockHeld without calling the
            // dictionary.
            host.ClearCalls();
            EXPECT_TRUE(store->LockDictionary(d.Get())) << "held already";
            EXPECT_TRUE(host.Calls().empty());
            store->UnlockDictionary(d.Get());
            EXPECT_FALSE(store->lockHeld);
            EXPECT_EQ(Entries().count(BusyKey), 0u);
        }
    }
}

// A failed read gives -1 and an absent counter 0, so the caller can tell an error from a
// dictionary that has not been saved to yet. Digits are taken from the start up to the first other
// character: "12x" gives 12, "-5" gives 0. 99999999999 is beyond INT_MAX and stops there.
TEST_F(StoreFixture, ReadSaveCounter)
{
    const struct {
        const wchar_t* stored;  // null: absent
        bool fail;
        int expected;
        const char* reason;
    } cases[] = {
        {nullptr, false, 0, "absent counts as 0"},
        {L"17", false, 17, "decimal text"},
        {L"abc", false, 0, "no digits"},
        {L"12x", false, 12, "leading digits"},
        {L"-5", false, 0, "a sign is no digit"},
        {L"99999999999", false, INT_MAX, "clamped, never wrapped negative"},
        {nullptr, true, -1, "a failed read"},
    };
    Microsoft::WRL::ComPtr<IQorDictionary> d;
    ASSERT_EQ(Vault()->GetDictionary(Text(L"VellAddInDict"), 1, &d), S_OK);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Entries().erase(SaveCounterKey);
        if (c.stored)
            Entries()[SaveCounterKey] = c.stored;
        // Fails a single call, which ReadSaveCounter uses up, so nothing has to be reset for a
        // further row.
        if (c.fail)
            host.FailNext(L"GetString", E_FAIL);
        EXPECT_EQ(NewStore()->ReadSaveCounter(d.Get()), c.expected);
    }
}

TEST_F(StoreFixture, VaultWithoutDictionaryLoadsNothingAndFirstSaveCreatesIt)
{
    std::unique_ptr<ActionStore> store = NewStore();
    EXPECT_FALSE(store->LoadActions(Vault()));
    EXPECT_FALSE(store->loaded);
    // Asks the model directly, because Entries() would create the dictionary and spoil the check.
    EXPECT_EQ(host.Model().FindDictionary(L"VellAddInDict"), nullptr) << "a load creates nothing";
    store->actions.AddTail(MakeAction(102, L"first", true));
    EXPECT_TRUE(store->SaveActions(Vault()));
    // Read through a const reference with at(), so a missing key throws and fails the test instead
    // of being added as an empty entry.
    const testhost::Dictionary& entries = Entries();
    EXPECT_EQ(entries.at(SaveCounterKey), L"1");
    EXPECT_EQ(entries.at(ActionListKey), ListHex(store->actions));
    EXPECT_EQ(entries.count(BusyKey), 0u) << "unlocked";
    EXPECT_EQ(store->saveCounterAtLoad, 1);
    // The order matters when the second write fails. A raised counter over an old list only costs
    // the next client a needless merge; a new list under an old counter would look unchanged, and
    // other clients would overwrite it without merging.
    EXPECT_EQ(KeysWritten(), (std::vector<std::wstring>{L"2", L"0"})) << "the counter is written before the list";
    EXPECT_EQ(host.CallsTo(L"GetDictionary").back().args.at(0), L"VellAddInDict");
}

TEST_F(StoreFixture, LoadReadsTheListWithItsIdsAndCounter)
{
    // The highest id comes first, so a load that took the last id, 104, instead of the highest
    // would fail the checks for 110.
    StoreList({110, 104});
    Entries()[SaveCounterKey] = L"7";
    std::unique_ptr<ActionStore> store = NewStore();
    // Has to be gone after the load, and its id 300 must not count towards menuIdCounter: a load
    // replaces the list and works out the highest id from the stored actions alone.
    store->actions.AddTail(MakeAction(300, L"old"));
    ASSERT_TRUE(store->LoadActions(Vault()));
    EXPECT_EQ(Ids(*store), (std::vector<int>{110, 104}));
    EXPECT_EQ(store->menuIdCounter, 110);
    EXPECT_EQ(store->loadTimeHighestId, 110);
    EXPECT_EQ(store->saveCounterAtLoad, 7);
    EXPECT_TRUE(store->loaded);
    EXPECT_EQ(Entries().count(BusyKey), 0u);

    StoreList({50});
    ASSERT_TRUE(store->LoadActions(Vault()));
    // Stored id 50 lies below the floor of 101, so the counter stays at 101 and the next action
    // made with ++menuIdCounter gets 102.
    EXPECT_EQ(store->menuIdCounter, 101) << "the counter restarts at 101";

    // A missing list is not a failure, unlike an empty text under the key, which the failed load
    // test expects to be refused.
    Entries().erase(ActionListKey);
    ASSERT_TRUE(store->LoadActions(Vault())) << "a dictionary without a list";
    EXPECT_EQ(Ids(*store), (std::vector<int>{50})) << "the list in memory stays";
}

// A list of many archive buffers: its text is the golden one, and reading it back gives the same list.
TEST(StoreText, LongListsRoundTripThroughTheText)
{
    ActionStore store;
    for (int id = 102; id < 142; ++id) {
        // Names run from 202 characters for id 102 to 241 for id 141, so the records differ in
        // length and buffer boundaries fall at different places within them.
        std::unique_ptr<Action> action = MakeAction(id, std::wstring(100 + id, L'n').c_str());
        for (int type = 1; type <= 25; ++type)
            action->commands.AddTail(CreateCmd(type, action.get()));
        store.actions.AddTail(std::move(action));
    }
    const std::wstring golden = ListHex(store.actions);
    // At two digits a byte, 32768 characters stand for 16384 bytes, enough to make the archive
    // flush and refill its buffer in the middle of the list.
    ASSERT_GT(golden.size(), 8u * 4096) << "more than two archive buffers";
    const CString text = store.WriteHexText();
    // Built with the explicit length, so a null character inside the text or a wrong length would
    // show up as a difference.
    EXPECT_EQ(std::wstring(text.GetString(), text.GetLength()), golden);
    ActionStore read;
    ASSERT_TRUE(read.ReadHexText(text, text.GetLength()));
    EXPECT_EQ(ListHex(read.actions), golden);
    EXPECT_EQ(read.menuIdCounter, 141);
}

TEST_F(StoreFixture, LegacyListIsReadAtVersionOne)
{
    // First int 2: two actions at version 1, without add pattern and flags.
    Golden g;
    // A newer list starts with -1801 and then the count, as in BigList. Here the first int is the
    // count itself, and that is what tells the reader which layout follows.
    g.Int(2);
    // Compared with a newer record, one text after the id and three ints before the command count
    // are absent. The last two zeros are the numbers of commands and variables.
    for (int id : {102, 103})
        g.Int(1).Text(L"menu").Text(L"n").Text(L"").Int(id).Text(L"").Text(L"").Int(0).Int(0).Int(0).Int(0);
    Entries()[ActionListKey] = g.Hex();
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(Vault()));
    ASSERT_EQ(Ids(*store), (std::vector<int>{102, 103}));
    Action& first = *store->actions.GetHead();
    // The record holds no values for these fields, so they have to come from defaults: an empty
    // pattern and all three flags on.
    EXPECT_TRUE(first.addPattern.IsEmpty());
    EXPECT_TRUE(first.stateAfter && first.checkOutAfter && first.addAfter);
}

TEST_F(StoreFixture, FailedLoadLeavesListAndCountersAsTheyWere)
{
    // An action list whose second action holds a command of the unknown type 26.
    Golden unknownType;
    unknownType.Int(-1801).Int(2);
    for (int id : {120, 121}) {
        unknownType.Int(0).Text(L"").Text(L"").Text(L"").Int(id).Text(L"").Text(L"").Text(L"").Int(0).Int(0)
            .Int(1).Int(1).Int(1);
        // The first action is complete, with no commands and no variables, so the reader has
        // already built one good action when it meets type 26 in the second. This shows that a
        // partly read list does not reach the store.
        if (id == 120)
            unknownType.Int(0).Int(0);
        else
            unknownType.Int(1).Int(26).Text(L"").Int(0);
    }
    // Kept in a named variable, as is trailingHex, because the table holds plain pointers from
    // c_str(), which would dangle after a temporary.
    const std::wstring unknownHex = unknownType.Hex();
    ActionList one;
    one.AddTail(MakeAction(102, L"stored"));
    // Two characters are added so that the length stays even. A check for odd length can't catch
    // this row; the reader has to look at each digit even after the list itself is complete.
    const std::wstring trailingHex = ListHex(one) + L"0G";
    const struct {
        const wchar_t* list;     // null: a list of one action
        const wchar_t* failing;  // the next call of this method fails
        const char* reason;
    } cases[] = {
        {L"F7F8FFFF0", nullptr, "odd hexadecimal text"},
        {L"F7F8FFFF 1000000", nullptr, "a blank in the text"},
        {L"F7F8FFFF02000000", nullptr, "two actions promised, none there"},
        {L"", nullptr, "empty text: no container"},
        {unknownHex.c_str(), nullptr, "an unknown command type in the second action"},
        {trailingHex.c_str(), nullptr, "a whole list, then a character that is no digit"},
        {nullptr, L"GetString", "the read fails"},
        {nullptr, L"TestAndSetString", "no lock"},
        {nullptr, L"GetDictionary", "no dictionary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        host.ClearFailures();
        Entries().clear();
        Entries()[SaveCounterKey] = L"9";
        if (c.list)
            Entries()[ActionListKey] = c.list;
        else
            StoreList({102});
        if (c.failing)
            host.FailAlways(c.failing, E_FAIL);
        std::unique_ptr<ActionStore> store = NewStore();
        store->actions.AddTail(MakeAction(150, L"mine"));
        Action* mine = store->actions.GetHead().get();
        // 150 and 3 differ from the ids and from the counter 9 in the dictionary, so a value taken
        // over too early would show in the checks below.
        store->menuIdCounter = store->loadTimeHighestId = 150;
        store->saveCounterAtLoad = 3;
        EXPECT_FALSE(store->LoadActions(Vault()));
        ASSERT_EQ(store->actions.GetCount(), 1);
        // Compares addresses: the very same action must still be there, not an equal one that was
        // read or copied. Code holding a pointer to an action relies on that after a failed load.
        EXPECT_EQ(store->actions.GetHead().get(), mine);
        EXPECT_EQ(store->menuIdCounter, 150);
        EXPECT_EQ(store->loadTimeHighestId, 150);
        EXPECT_EQ(store->saveCounterAtLoad, 3) << "a failed load never takes the stored counter";
        EXPECT_FALSE(store->loaded);
        EXPECT_FALSE(store->lockHeld);
        // Also holds for the rows that fail after the lock was taken, so each way out of a load
        // has to release it.
        EXPECT_EQ(Entries().count(BusyKey), 0u);
    }
}

namespace {
// A command that cannot be written.
class UnwritableCmd : public Cmd {
public:
    explicit UnwritableCmd(Action* owner) : Cmd(CmdLabelType, owner) {}
    void Serialize(CArchive& ar) override
    {
        // Throws only while storing, and by value, the way the store's own archive errors are
        // caught in these tests.
        if (ar.IsStoring())
            throw CArchiveException(CArchiveException::genericException);
        Cmd::Serialize(ar);
    }
};
}  // namespace

// The list is turned into text before the dictionary is opened. A failure at that point therefore
// leaves no lock to release and no counter raised without its list. The result true means "dealt
// with", not "saved".
TEST_F(StoreFixture, ArchiveThatCannotBeWrittenIsReportedAndLeavesTheDictionaryAlone)
{
    std::unique_ptr<ActionStore> store = NewStore();
    store->actions.AddTail(MakeAction(102, L"unwritable"));
    store->actions.GetHead()->commands.AddTail(std::unique_ptr<Cmd>(new UnwritableCmd(store->actions.GetHead().get())));
    MessageBoxAnswers answers;
    // The message box is expected here, so the answer is set up beforehand; the size check below
    // then proves that exactly one was shown.
    answers.Answer(IDOK);
    EXPECT_TRUE(store->SaveActions(Vault())) << "reported here, so the caller adds no second message";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, L"Error creating archive");
    EXPECT_EQ(answers.Shown()[0].caption, L"Vell");
    EXPECT_EQ(answers.Shown()[0].flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(answers.Shown()[0].owner, nullptr);
    EXPECT_TRUE(host.Calls().empty()) << "the dictionary was not even opened";
}

// The counter goes up by one until it has passed 268435456. That value still gives 268435457, but
// 268435457 gives 1, and so does INT_MAX, so adding one can't overflow. It restarts at 1, not 0,
// because 0 is also what an absent counter reads as.
TEST_F(StoreFixture, CounterWraps)
{
    const struct {
        int stored;
        const wchar_t* written;
    } cases[] = {{0, L"1"}, {268435456, L"268435457"}, {268435457, L"1"}, {INT_MAX, L"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        host.ClearCalls();
        Entries()[SaveCounterKey] = std::to_wstring(c.stored);
        std::unique_ptr<ActionStore> store = NewStore();
        // Equal counters mean that nobody has saved since this store loaded, so the single
        // GetString is the one for the counter.
        store->saveCounterAtLoad = c.stored;
        EXPECT_TRUE(store->SaveActions(Vault()));
        EXPECT_EQ(Entries()[SaveCounterKey], c.written);
        EXPECT_EQ(CallCount(L"GetString"), 1u) << "same counter: the list is not read for a merge";
    }
}

// Both load with counter 0 and highest id 103. A saves first and raises the counter to 1, so B
// sees a difference and merges. Stored 104 is above B's 103 and so is new from someone else, while
// stored 103 is not above it and is missing from B's list, so B removed it. Both sides used 104
// for a new action, so B's becomes 105 and A's 106.
TEST_F(StoreFixture, TwoClientsMergeAsTheyEditedAndNumberNewActions)
{
    StoreList({102, 103});
    std::unique_ptr<ActionStore> a = NewStore();
    std::unique_ptr<ActionStore> b = NewStore();
    ASSERT_TRUE(a->LoadActions(Vault()));
    ASSERT_TRUE(b->LoadActions(Vault()));
    EXPECT_EQ(b->loadTimeHighestId, 103);

    a->actions.AddTail(MakeAction(104, L"A new", true));
    ASSERT_TRUE(a->SaveActions(Vault()));
    EXPECT_EQ(Entries()[SaveCounterKey], L"1");

    b->actions.GetHead()->SetName(L"B's 102");
    // Without the flag the merge would take the stored 102 and lose B's new name.
    b->actions.GetHead()->modified = true;
    // A removal leaves no mark in the list. The merge can recognise it only by comparing the
    // stored id with loadTimeHighestId.
    b->actions.RemoveAt(b->actions.GetTailPosition());  // 103
    b->actions.AddTail(MakeAction(104, L"B new", true));
    ASSERT_TRUE(b->SaveActions(Vault()));
    EXPECT_EQ(Ids(*b), (std::vector<int>{102, 105, 106}));
    EXPECT_EQ(Names(*b), (std::vector<std::wstring>{L"B's 102", L"B new", L"A new"}));
    EXPECT_EQ(b->menuIdCounter, 106);
    EXPECT_EQ(Entries()[SaveCounterKey], L"2");
    EXPECT_EQ(b->saveCounterAtLoad, 2);
    EXPECT_EQ(Entries()[ActionListKey], ListHex(b->actions)) << "the merged list, written into a fresh file";
    EXPECT_EQ(Entries().count(BusyKey), 0u);
}

// Clients that keep their list open and save again and again without reloading, each adding an
// action before every save: every action is stored exactly once, under an id of its own.
TEST_F(StoreFixture, ClientsSavingInTurnWithoutReloadingStoreEveryActionOnce)
{
    const struct {
        int clients, rounds;
    } cases[] = {{2, 10}, {3, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.clients);
        Entries().clear();
        std::vector<std::unique_ptr<ActionStore>> clients;
        for (int i = 0; i < c.clients; ++i) {
            clients.push_back(NewStore());
            ASSERT_TRUE(clients.back()->LoadActions(Vault()));
        }
        std::vector<std::wstring> made;
        for (int round = 0; round < c.rounds; ++round) {
            for (int i = 0; i < c.clients; ++i) {
                ActionStore& client = *clients[i];
                made.push_back(L"client " + std::to_wstring(i) + L" round " + std::to_wstring(round));
                // Each client numbers from its own counter. In the first round they all start
                // alike and pick the same id, so the merge has to give out new ids to keep the
                // stored ones distinct.
                client.actions.AddTail(MakeAction(++client.menuIdCounter, made.back().c_str(), true));
                ASSERT_TRUE(client.SaveActions(Vault()));
            }
        }
        // A fresh store shows what is in the dictionary, not what one of the clients holds in
        // memory.
        std::unique_ptr<ActionStore> reader = NewStore();
        ASSERT_TRUE(reader->LoadActions(Vault()));
        std::vector<std::wstring> stored = Names(*reader);
        EXPECT_EQ(stored.size(), made.size());
        // The stored order depends on who merged last, so both lists are sorted and compared as
        // sets that still show duplicates.
        std::sort(stored.begin(), stored.end());
        std::sort(made.begin(), made.end());
        EXPECT_EQ(stored, made);
        std::vector<int> ids = Ids(*reader);
        std::sort(ids.begin(), ids.end());
        // std::unique finds only equal neighbours, hence the sort. It returns the end of the range
        // when it had nothing to drop.
        EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end()) << "every stored id is its own";
    }
}

TEST_F(StoreFixture, MergeTakesStoredVersionsOfUnmodifiedActionsAndKeepsOwnRemovals)
{
    StoreList({102, 103, 104});
    std::unique_ptr<ActionStore> a = NewStore();
    std::unique_ptr<ActionStore> b = NewStore();
    ASSERT_TRUE(a->LoadActions(Vault()));
    ASSERT_TRUE(b->LoadActions(Vault()));
    // GetNext moves `second` from the head to the following action, 103.
    POSITION second = a->actions.GetHeadPosition();
    a->actions.GetNext(second);
    a->actions.GetAt(second)->SetName(L"edited by A");
    a->actions.GetAt(second)->modified = true;
    ASSERT_TRUE(a->SaveActions(Vault()));

    // B has not edited 102 or 103, so the merge replaces both with the stored versions and 103
    // arrives with A's name. Only the address is kept for comparison; the action must not be used
    // through this pointer after the save.
    Action* kept = b->actions.GetHead().get();
    b->actions.RemoveAt(b->actions.GetTailPosition());  // B removes 104
    ASSERT_TRUE(b->SaveActions(Vault()));
    EXPECT_EQ(Ids(*b), (std::vector<int>{102, 103}));
    EXPECT_EQ(Names(*b), (std::vector<std::wstring>{L"stored 102", L"edited by A"}));
    EXPECT_NE(b->actions.GetHead().get(), kept) << "an unmodified action takes the stored version";
    EXPECT_EQ(Entries()[SaveCounterKey], L"2");
}

TEST_F(StoreFixture, FailedMergeChangesNothing)
{
    StoreList({102});
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(Vault()));
    store->actions.AddTail(MakeAction(103, L"new", true));
    // The store loaded with counter 0. The 5 forces a merge and with it a read of the damaged
    // list; with equal counters the save would write over that list without reading it.
    Entries()[SaveCounterKey] = L"5";
    Entries()[ActionListKey] = L"F7F8FFFF0100000000";  // one action promised, cut short
    const std::wstring before = ListHex(store->actions);
    host.ClearCalls();
    EXPECT_FALSE(store->SaveActions(Vault()));
    EXPECT_EQ(ListHex(store->actions), before);
    EXPECT_TRUE(KeysWritten().empty());
    EXPECT_EQ(Entries().count(BusyKey), 0u);
    // Still 0, so the next save sees a difference again and tries the merge once more.
    EXPECT_EQ(store->saveCounterAtLoad, 0);
}

TEST_F(StoreFixture, CounterThatCannotBeWrittenKeepsTheListAndTheCounterAtLoad)
{
    StoreList({102});
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(Vault()));
    // The `modified` flag doesn't matter here, since equal counters mean no merge. The new name
    // only makes the list in memory differ from the stored text, so a write would be noticed.
    store->actions.GetHead()->SetName(L"changed");
    const std::wstring stored = Entries()[ActionListKey];
    host.ClearCalls();
    // Hits the first SetString of the save, which is the one for the counter.
    host.FailNext(L"SetString", E_FAIL);
    EXPECT_FALSE(store->SaveActions(Vault()));
    EXPECT_EQ(KeysWritten(), (std::vector<std::wstring>{L"2"})) << "the list is not written without its counter";
    EXPECT_EQ(Entries()[ActionListKey], stored);
    EXPECT_EQ(store->saveCounterAtLoad, 0);
    EXPECT_EQ(Entries().count(BusyKey), 0u);
}

// The test host fails calls by method, not by key: a dictionary of our own fails the list's write only.
TEST(StoreWrites, ListThatCannotBeWrittenMakesTheNextSaveMerge)
{
    FakeDictionaryVault vault;
    FakeDictionary& dictionary = vault.dictionary;
    ActionList list;
    list.AddTail(MakeAction(102, L"stored"));
    vault.exists = true;
    // No counter is stored, so the load takes 0. The first save then writes 1 without merging, and
    // the second finds 1 against 0, merges and writes 2.
    dictionary.entries[ActionListKey] = ListHex(list);
    ActionStore store;
    store.lockWaitMs = 0;
    ASSERT_TRUE(store.LoadActions(&vault));
    store.actions.GetHead()->SetName(L"changed");
    store.actions.GetHead()->modified = true;

    dictionary.failSet[ActionListKey] = true;
    EXPECT_FALSE(store.SaveActions(&vault));
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"1") << "the counter went first";
    // Had the store taken the 1 here, the next save would find equal counters and skip the merge,
    // although the dictionary holds a counter whose list was not written.
    EXPECT_EQ(store.saveCounterAtLoad, 0) << "taken only when both writes succeed";

    dictionary.failSet.clear();
    // The load has read the list too, so the record is emptied to let the count below cover the
    // second save alone.
    dictionary.calls.clear();
    EXPECT_TRUE(store.SaveActions(&vault));
    EXPECT_EQ(Count(dictionary.calls, L"Get 0"), 1) << "merged before writing";
    EXPECT_EQ(Names(store), (std::vector<std::wstring>{L"changed"}));
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"2");
    EXPECT_EQ(store.saveCounterAtLoad, 2);
}

namespace {
// A stored list of actions with empty label commands and variables, or one combo box command whose
// choices are that many empty texts; every text in its shortest, untagged form.
std::wstring BigList(int actions, int commandsEach, int variablesEach, int choices)
{
    Golden g;
    g.Int(-1801).Int(actions);
    for (int a = 0; a < actions; ++a) {
        g.Int(0).AnsiText("").AnsiText("").AnsiText("").Int(102 + a).AnsiText("").AnsiText("").AnsiText("");
        g.Int(0).Int(0).Int(1).Int(1).Int(1);
        // Any number of choices other than 0 selects the combo box form, and commandsEach is then
        // ignored.
        if (choices) {
            g.Int(1).Int(6).AnsiText("").AnsiText("").AnsiText("").Int(choices);
            // An empty text in this form is a single zero byte, so a million choices take a
            // million bytes, added in one step instead of one call each.
            g.bytes.insert(g.bytes.end(), static_cast<size_t>(choices), 0);
        } else {
            g.Int(commandsEach);
            for (int c = 0; c < commandsEach; ++c)
                g.Int(2).AnsiText("");
        }
        g.Int(variablesEach);
        for (int v = 0; v < variablesEach; ++v)
            g.AnsiText("").Int(100).AnsiText("").AnsiText("");
    }
    return g.Hex();
}
}  // namespace

// What one list may hold is bounded while it is read, the same on both architectures: a list past the
// bound is refused before its records are made, with the stored text, the list in memory and the lock
// as they were.
TEST_F(StoreFixture, OversizedListsAreRefusedWithinBoundedMemory)
{
    // Actions, commands, variables and choices all count towards one limit of 1000000 records. One
    // action with 999999 commands just fits, and one command more makes 1000001. Four actions with
    // 250000 commands each make 1000004. The combo box row makes 1000002: the action, its command
    // and the choices.
    const struct {
        const char* reason;
        int actions, commandsEach, variablesEach, choices;
        bool loads;
        // 64 applies where a single count already breaks the limit, so its records are not made.
        // The row with four actions needs the larger figure, because three actions with 750000
        // commands are built before the fourth one's count goes over.
        size_t peakMb;  // the most memory the load may hold at once
    } cases[] = {
        {"a million records in all", 1, 999999, 0, 0, true, 400},
        {"one command more", 1, 1000000, 0, 0, false, 64},
        {"records of several actions add up", 4, 250000, 0, 0, false, 400},
        {"variables count too", 1, 0, 1000001, 0, false, 64},
        {"and the choices of a combo box", 1, 0, 0, 1000000, false, 64},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Entries().clear();
        const std::wstring hex = BigList(c.actions, c.commandsEach, c.variablesEach, c.choices);
        Entries()[ActionListKey] = hex;
        std::unique_ptr<ActionStore> store = NewStore();
        store->actions.AddTail(MakeAction(150, L"mine"));
        Action* mine = store->actions.GetHead().get();
        bool loaded;
        size_t peak;
        {
            // Tracks the load alone. Its scope ends before the checks, and the large text was
            // built before it began, so neither adds to the peak.
            AllocationTracking tracking;
            loaded = store->LoadActions(Vault());
            peak = tracking.Peak();
        }
        EXPECT_EQ(loaded, c.loads);
        EXPECT_LT(peak, c.peakMb << 20) << "bytes held at once";
        EXPECT_EQ(Entries()[ActionListKey], hex) << "the stored text stays";
        EXPECT_EQ(Entries().count(BusyKey), 0u);
        if (!c.loads) {
            ASSERT_EQ(store->actions.GetCount(), 1);
            EXPECT_EQ(store->actions.GetHead().get(), mine);
            EXPECT_FALSE(store->loaded);
        }
    }

    // A merge refuses such a list as well, and the save writes nothing.
    Entries().clear();
    Entries()[ActionListKey] = BigList(1, 1000000, 0, 0);
    // Differs from the 0 of a store that has not loaded, so the save has to merge and therefore
    // read the oversized list.
    Entries()[SaveCounterKey] = L"4";
    std::unique_ptr<ActionStore> store = NewStore();
    store->actions.AddTail(MakeAction(102, L"mine", true));
    host.ClearCalls();
    EXPECT_FALSE(store->SaveActions(Vault()));
    EXPECT_TRUE(KeysWritten().empty());
    EXPECT_EQ(Names(*store), (std::vector<std::wstring>{L"mine"}));
}

// An archive of more bytes than the bound is refused before anything in it is read.
TEST(StoreLimits, ArchiveBeyondTheByteBoundIsRefusedAtOnce)
{
    HexStringFile file;
    // Only the length counts here: the refusal has to come from the size of the file, before any
    // of its contents matter.
    file.SetLength(ArchiveReadLimit::kMaxBytes + 1);
    CArchive ar(&file, CArchive::load);
    ActionList list;
    // Written as try and catch so that the cause can be checked along with the type of the
    // exception.
    try {
        ReadActionList(ar, list);
        ADD_FAILURE() << "read";
    } catch (const CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::genericException);
    }
    EXPECT_EQ(ar.GetBytesLeft(), ArchiveReadLimit::kMaxBytes + 1) << "not a byte read";
}

// Memory that runs out at any allocation while a stored list is read: the merge fails cleanly and the
// list in memory stays as it was.
TEST(StoreLimits, MemoryRunningOutWhileReadingIsACleanFailure)
{
    ActionList list;
    for (int id : {102, 103}) {
        std::unique_ptr<Action> action = MakeAction(id, std::wstring(300, L'n').c_str());
        for (int type = 1; type <= 25; ++type)
            action->commands.AddTail(CreateCmd(type, action.get()));
        action->variables.AddTail(std::unique_ptr<Variable>(new Variable));
        list.AddTail(std::move(action));
    }
    FakeDictionary dictionary;
    dictionary.entries[ActionListKey] = ListHex(list);
    dictionary.calls.reserve(100);  // the fake allocates nothing while it answers
    int failures = 0;
    // There is no upper limit in the loop. Each pass lets one more allocation succeed, and the
    // first pass in which the merge has all it needs returns a value of 0 or more and ends it.
    for (size_t failFrom = 1;; ++failFrom) {
        SCOPED_TRACE(failFrom);
        ActionStore store;
        store.actions.AddTail(MakeAction(150, L"mine"));
        // Puts the stored 102 and 103 above the highest known id, so the merge treats them as new
        // actions to take over.
        store.loadTimeHighestId = 101;
        int base;
        {
            // The scope is kept this narrow because the trace, the store's setup and the checks
            // allocate as well and must not run out.
            AllocationTracking tracking(failFrom);
            base = store.MergeStoredActions(&dictionary);
        }
        if (base >= 0)
            break;
        ++failures;
        EXPECT_EQ(Ids(store), (std::vector<int>{150}));
    }
    // The stored list has 50 commands, two actions with 25 each. More than 50 failing passes shows
    // that the loop got well into the records and did not end at the first few allocations.
    EXPECT_GT(failures, 50) << "memory ran out at every allocation of the read";
}

// Malformed, truncated and random stored lists: every load either succeeds or fails with the
// list unchanged, nothing else escapes, and no allocation outgrows the data.
TEST_F(StoreFixture, FuzzedStoredListsFailCleanly)
{
    ActionList sample;
    for (int id : {102, 103}) {
        std::unique_ptr<Action> action = MakeAction(id, L"sample");
        for (int type = 1; type <= 25; ++type) {
            std::unique_ptr<Cmd> command = CreateCmd(type, action.get());
            command->SetContent(L"content");
            // These two commands carry lists of their own. An entry in each gives the damaged
            // copies a count and a text there to go wrong as well.
            if (auto* combo = dynamic_cast<CmdComboBox*>(command.get()))
                combo->choices.AddTail(L"choice");
            if (auto* card = dynamic_cast<CmdSetCardVar*>(command.get()))
                card->configurations.AddTail(L"Default");
            action->commands.AddTail(std::move(command));
        }
        for (int i = 0; i < 3; ++i)
            action->variables.AddTail(std::unique_ptr<Variable>(new Variable));
        sample.AddTail(std::move(action));
    }
    const Bytes valid = ListBytes(sample);
    // The draw below uses % 7, the number of values here, so the two have to change together. 26
    // is the first type past the 25 that exist, and 1000000 is the record limit.
    const int32_t extremes[] = {-1, 0x7FFFFFFF, INT32_MIN, 0xFFFE, 0x10000, 26, 1000000};

    // A fixed seed gives the same sequence on each run, so the round shown by a failure can be run
    // again.
    std::mt19937 random(1801);
    int failed = 0;
    size_t largestSeen = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        Bytes bytes = valid;
        std::wstring hex;
        switch (round % 5) {
        case 0:  // cut short
            // The remainder is less than the full size, so at least one byte is cut off, and the
            // result may be empty.
            bytes.resize(random() % bytes.size());
            break;
        case 1:  // a few bytes changed
            for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
            break;
        case 2: {  // an int overwritten with an extreme value
            // Leaves room for all four bytes: `at` is at most size - 5, so the last index written
            // is size - 2.
            const size_t at = random() % (bytes.size() - 4);
            const uint32_t value = static_cast<uint32_t>(extremes[random() % 7]);
            for (int i = 0; i < 4; ++i)
                bytes[at + i] = static_cast<BYTE>(value >> (8 * i));
            break;
        }
        case 3:  // random bytes after a version marker
            bytes.assign({0xF7, 0xF8, 0xFF, 0xFF});
            for (size_t n = random() % 200; n > 0; --n)
                bytes.push_back(static_cast<BYTE>(random()));
            break;
        default: {  // random text, mostly not hexadecimal
            static const wchar_t chars[] = L"0123456789ABCDEFabcdef +-xG\x00E9";
            // The - 1 keeps the terminating null of the array out of the draw.
            for (size_t n = random() % 40; n > 0; --n)
                hex += chars[random() % (sizeof(chars) / sizeof(chars[0]) - 1)];
            break;
        }
        }
        // Also catches a random text of no characters. `bytes` is still the whole valid list then,
        // so such a round may load.
        if (hex.empty())
            hex = Golden{bytes}.Hex();
        SCOPED_TRACE(round);

        host.ClearCalls();
        Entries().clear();
        Entries()[ActionListKey] = hex;
        std::unique_ptr<ActionStore> store = NewStore();
        store->actions.AddTail(MakeAction(150, L"mine"));
        Action* mine = store->actions.GetHead().get();
        store->menuIdCounter = store->loadTimeHighestId = 150;

        size_t largest;
        bool loaded;
        {
            AllocationTracking tracking;
            loaded = store->LoadActions(Vault());
            largest = tracking.Largest();
        }
        largestSeen = std::max(largestSeen, largest);
        // Two bytes for each digit cover a wide copy of the text, and 8192 covers fixed buffers. A
        // text of 100 digits allows 8392 bytes, so a damaged count such as 0x7FFFFFFF can't be
        // used to reserve memory before the data is there.
        EXPECT_LE(largest, 8192 + 2 * hex.size()) << "an allocation beyond what the data can fill";
        EXPECT_EQ(Entries().count(BusyKey), 0u);
        if (!loaded) {
            ++failed;
            ASSERT_EQ(store->actions.GetCount(), 1);
            EXPECT_EQ(store->actions.GetHead().get(), mine);
            EXPECT_EQ(store->menuIdCounter, 150);
            EXPECT_EQ(store->loadTimeHighestId, 150);
        }
    }
    EXPECT_GT(failed, rounds / 2) << "most damaged lists must be refused";
    // Guards the limit check above, which would pass for any load if the tracking recorded
    // nothing.
    EXPECT_GE(largestSeen, 4096u) << "the allocation tracking saw the archive's buffer";
}
