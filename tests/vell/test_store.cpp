// The action store in the vault dictionary: lock, counter, load, save, merge, and malformed stored lists.
#include <gtest/gtest.h>
#include <algorithm>

#include <new>
#include <random>
#include <string>
#include <vector>
#include "ActionStore.h"
#include "ArchiveTestBytes.h"
#include "CmdSetCardVar.h"
#include "FakeDictionaryVault.h"
#include "MessageBoxAnswers.h"
#include "PromptCommands.h"

// The largest single allocation while tracking is on: malformed input must never ask for more
// memory than its data could fill.
namespace {
bool g_tracking = false;
size_t g_largest = 0;
}
void* operator new(size_t size)
{
    if (g_tracking && size > g_largest)
        g_largest = size;
    if (void* memory = HeapAlloc(GetProcessHeap(), 0, size ? size : 1))
        return memory;
    throw std::bad_alloc();
}
void operator delete(void* memory) noexcept
{
    if (memory)
        HeapFree(GetProcessHeap(), 0, memory);
}
void operator delete(void* memory, size_t) noexcept
{
    operator delete(memory);
}

namespace {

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

Bytes ListBytes(ActionList& actions)
{
    return StoreBytes([&](CArchive& ar) { WriteActionList(ar, actions); });
}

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

// Any message box fails the test: the store shows one only when an archive cannot be written.
struct StoreFixture : ::testing::Test {
    // A store that waits no time between lock attempts.
    static std::unique_ptr<ActionStore> NewStore()
    {
        std::unique_ptr<ActionStore> store(new ActionStore);
        store->lockWaitMs = 0;
        return store;
    }

    // Puts a list of actions with the given ids into the dictionary.
    void StoreList(const std::vector<int>& ids)
    {
        ActionList list;
        for (int id : ids)
            list.AddTail(MakeAction(id, (L"stored " + std::to_wstring(id)).c_str()));
        vault.exists = true;
        vault.dictionary.entries[ActionListKey] = ListHex(list);
    }

    FakeDictionaryVault vault;
    FakeDictionary& dictionary = vault.dictionary;
};

}  // namespace

TEST_F(StoreFixture, LockTakesOverAStaleLockOnceThenGivesUp)
{
    const struct {
        bool stale, keepBusy, failTestAndSet, failRemove;
        bool locked;
        int attempts, removals;
        const char* reason;
    } cases[] = {
        {false, false, false, false, true, 1, 0, "free lock"},
        {true, false, false, false, true, 101, 1, "a lock left behind is removed after one round"},
        {true, true, false, false, false, 200, 1, "a lock that keeps coming back: two rounds, then give up"},
        {false, false, true, false, false, 1, 0, "a failing test-and-set fails at once"},
        {true, false, false, true, false, 100, 1, "the stale lock cannot be removed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        FakeDictionary d;
        if (c.stale)
            d.entries[BusyKey] = L"Busy";
        d.keepBusy = c.keepBusy;
        d.failTestAndSet = c.failTestAndSet;
        d.failRemove = c.failRemove;
        std::unique_ptr<ActionStore> store = NewStore();
        EXPECT_EQ(store->LockDictionary(&d), c.locked);
        EXPECT_EQ(store->lockHeld, c.locked);
        EXPECT_EQ(Count(d.calls, L"TestAndSet 1"), c.attempts);
        EXPECT_EQ(Count(d.calls, L"Remove 1"), c.removals);
        if (c.locked) {
            EXPECT_EQ(d.entries[BusyKey], L"Busy");
            d.calls.clear();
            EXPECT_TRUE(store->LockDictionary(&d)) << "held already";
            EXPECT_TRUE(d.calls.empty());
            store->UnlockDictionary(&d);
            EXPECT_FALSE(store->lockHeld);
            EXPECT_EQ(d.entries.count(BusyKey), 0u);
        }
    }
}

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
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        FakeDictionary d;
        if (c.stored)
            d.entries[SaveCounterKey] = c.stored;
        if (c.fail)
            d.failGet[SaveCounterKey] = true;
        EXPECT_EQ(NewStore()->ReadSaveCounter(&d), c.expected);
    }
}

TEST_F(StoreFixture, VaultWithoutDictionaryLoadsNothingAndFirstSaveCreatesIt)
{
    std::unique_ptr<ActionStore> store = NewStore();
    EXPECT_FALSE(store->LoadActions(&vault));
    EXPECT_FALSE(store->loaded);
    store->actions.AddTail(MakeAction(102, L"first", true));
    EXPECT_TRUE(store->SaveActions(&vault));
    EXPECT_EQ(vault.lastName, L"VellAddInDict");
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"1");
    EXPECT_EQ(dictionary.entries[ActionListKey], ListHex(store->actions));
    EXPECT_EQ(dictionary.entries.count(BusyKey), 0u) << "unlocked";
    EXPECT_EQ(store->saveCounterAtLoad, 1);
    EXPECT_LT(std::find(dictionary.calls.begin(), dictionary.calls.end(), L"Set 2"),
              std::find(dictionary.calls.begin(), dictionary.calls.end(), L"Set 0"))
        << "the counter is written before the list";
}

TEST_F(StoreFixture, LoadReadsTheListWithItsIdsAndCounter)
{
    StoreList({110, 104});
    dictionary.entries[SaveCounterKey] = L"7";
    std::unique_ptr<ActionStore> store = NewStore();
    store->actions.AddTail(MakeAction(300, L"old"));
    ASSERT_TRUE(store->LoadActions(&vault));
    EXPECT_EQ(Ids(*store), (std::vector<int>{110, 104}));
    EXPECT_EQ(store->menuIdCounter, 110);
    EXPECT_EQ(store->loadTimeHighestId, 110);
    EXPECT_EQ(store->saveCounterAtLoad, 7);
    EXPECT_TRUE(store->loaded);
    EXPECT_EQ(dictionary.entries.count(BusyKey), 0u);

    StoreList({50});
    ASSERT_TRUE(store->LoadActions(&vault));
    EXPECT_EQ(store->menuIdCounter, 101) << "the counter restarts at 101";

    dictionary.entries.erase(ActionListKey);
    ASSERT_TRUE(store->LoadActions(&vault)) << "a dictionary without a list";
    EXPECT_EQ(Ids(*store), (std::vector<int>{50})) << "the list in memory stays";
}

TEST_F(StoreFixture, LegacyListIsReadAtVersionOne)
{
    // First int 2: two actions at version 1, without add pattern and flags.
    Golden g;
    g.Int(2);
    for (int id : {102, 103})
        g.Int(1).Text(L"menu").Text(L"n").Text(L"").Int(id).Text(L"").Text(L"").Int(0).Int(0).Int(0).Int(0);
    vault.exists = true;
    dictionary.entries[ActionListKey] = g.Hex();
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(&vault));
    ASSERT_EQ(Ids(*store), (std::vector<int>{102, 103}));
    Action& first = *store->actions.GetHead();
    EXPECT_TRUE(first.addPattern.IsEmpty());
    EXPECT_TRUE(first.stateAfter && first.checkOutAfter && first.addAfter);
}

TEST_F(StoreFixture, FailedLoadLeavesListAndCountersAsTheyWere)
{
    const struct {
        std::function<void(FakeDictionaryVault&)> arrange;
        const char* reason;
    } cases[] = {
        {[](FakeDictionaryVault& v) { v.dictionary.entries[ActionListKey] = L"F7F8FFFF0"; }, "odd hexadecimal text"},
        {[](FakeDictionaryVault& v) { v.dictionary.entries[ActionListKey] = L"F7F8FFFF 1000000"; }, "a blank in the text"},
        {[](FakeDictionaryVault& v) { v.dictionary.entries[ActionListKey] = L"F7F8FFFF02000000"; }, "two actions promised, none there"},
        {[](FakeDictionaryVault& v) { v.dictionary.entries[ActionListKey] = L""; }, "empty text: no container"},
        {[](FakeDictionaryVault& v) { v.dictionary.failGet[ActionListKey] = true; }, "the read fails"},
        {[](FakeDictionaryVault& v) { v.dictionary.failTestAndSet = true; }, "no lock"},
        {[](FakeDictionaryVault& v) { v.failGetDictionary = true; }, "no dictionary"},
        {[](FakeDictionaryVault& v) {
             Golden g;
             g.Int(-1801).Int(2);
             const auto head = [&](int id) {
                 g.Int(0).Text(L"").Text(L"").Text(L"").Int(id).Text(L"").Text(L"").Text(L"").Int(0).Int(0).Int(1).Int(1).Int(1);
             };
             head(120);
             g.Int(0).Int(0);
             head(121);
             g.Int(1).Int(26).Text(L"").Int(0);  // the second action's command has type 26
             v.dictionary.entries[ActionListKey] = g.Hex();
         },
         "an unknown command type in the second action"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        FakeDictionaryVault v;
        v.exists = true;
        v.dictionary.entries[SaveCounterKey] = L"9";
        c.arrange(v);
        std::unique_ptr<ActionStore> store = NewStore();
        store->actions.AddTail(MakeAction(150, L"mine"));
        Action* mine = store->actions.GetHead().get();
        store->menuIdCounter = store->loadTimeHighestId = 150;
        store->saveCounterAtLoad = 3;
        EXPECT_FALSE(store->LoadActions(&v));
        ASSERT_EQ(store->actions.GetCount(), 1);
        EXPECT_EQ(store->actions.GetHead().get(), mine);
        EXPECT_EQ(store->menuIdCounter, 150);
        EXPECT_EQ(store->loadTimeHighestId, 150);
        EXPECT_EQ(store->saveCounterAtLoad, 3) << "a failed load never takes the stored counter";
        EXPECT_FALSE(store->loaded);
        EXPECT_FALSE(store->lockHeld);
        EXPECT_EQ(v.dictionary.entries.count(BusyKey), 0u);
    }
}

namespace {
// A command that cannot be written.
class UnwritableCmd : public Cmd {
public:
    explicit UnwritableCmd(Action* owner) : Cmd(CmdLabelType, owner) {}
    void Serialize(CArchive& ar) override
    {
        if (ar.IsStoring())
            throw CArchiveException(CArchiveException::genericException);
        Cmd::Serialize(ar);
    }
};
}  // namespace

TEST_F(StoreFixture, ArchiveThatCannotBeWrittenIsReportedAndLeavesTheDictionaryAlone)
{
    std::unique_ptr<ActionStore> store = NewStore();
    store->actions.AddTail(MakeAction(102, L"unwritable"));
    store->actions.GetHead()->commands.AddTail(std::unique_ptr<Cmd>(new UnwritableCmd(store->actions.GetHead().get())));
    MessageBoxAnswers answers;
    answers.Answer(IDOK);
    EXPECT_TRUE(store->SaveActions(&vault)) << "reported here, so the caller adds no second message";
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, L"Error creating archive");
    EXPECT_EQ(answers.Shown()[0].caption, L"Vell");
    EXPECT_EQ(answers.Shown()[0].flags, static_cast<UINT>(MB_OK));
    EXPECT_EQ(answers.Shown()[0].owner, nullptr);
    EXPECT_FALSE(vault.exists) << "the dictionary was not even opened";
    EXPECT_TRUE(dictionary.calls.empty());
}

TEST_F(StoreFixture, CounterWraps)
{
    const struct {
        int stored;
        const wchar_t* written;
    } cases[] = {{0, L"1"}, {268435456, L"268435457"}, {268435457, L"1"}, {INT_MAX, L"1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FakeDictionaryVault v;
        v.exists = true;
        v.dictionary.entries[SaveCounterKey] = std::to_wstring(c.stored);
        std::unique_ptr<ActionStore> store = NewStore();
        store->saveCounterAtLoad = c.stored;
        EXPECT_TRUE(store->SaveActions(&v));
        EXPECT_EQ(v.dictionary.entries[SaveCounterKey], c.written);
        EXPECT_EQ(Count(v.dictionary.calls, L"Get 0"), 0) << "same counter: no merge";
    }
}

TEST_F(StoreFixture, TwoClientsMergeAsTheyEditedAndNumberNewActions)
{
    StoreList({102, 103});
    std::unique_ptr<ActionStore> a = NewStore();
    std::unique_ptr<ActionStore> b = NewStore();
    ASSERT_TRUE(a->LoadActions(&vault));
    ASSERT_TRUE(b->LoadActions(&vault));
    EXPECT_EQ(b->loadTimeHighestId, 103);

    a->actions.AddTail(MakeAction(104, L"A new", true));
    ASSERT_TRUE(a->SaveActions(&vault));
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"1");

    b->actions.GetHead()->SetName(L"B's 102");
    b->actions.GetHead()->modified = true;
    b->actions.RemoveAt(b->actions.GetTailPosition());  // 103
    b->actions.AddTail(MakeAction(104, L"B new", true));
    ASSERT_TRUE(b->SaveActions(&vault));
    EXPECT_EQ(Ids(*b), (std::vector<int>{102, 105, 106}));
    EXPECT_EQ(Names(*b), (std::vector<std::wstring>{L"B's 102", L"B new", L"A new"}));
    EXPECT_EQ(b->menuIdCounter, 106);
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"2");
    EXPECT_EQ(b->saveCounterAtLoad, 2);
    EXPECT_EQ(dictionary.entries[ActionListKey], ListHex(b->actions)) << "the merged list is what was written";
    EXPECT_EQ(dictionary.entries.count(BusyKey), 0u);
}

TEST_F(StoreFixture, MergeTakesStoredVersionsOfUnmodifiedActionsAndKeepsOwnRemovals)
{
    StoreList({102, 103, 104});
    std::unique_ptr<ActionStore> a = NewStore();
    std::unique_ptr<ActionStore> b = NewStore();
    ASSERT_TRUE(a->LoadActions(&vault));
    ASSERT_TRUE(b->LoadActions(&vault));
    POSITION second = a->actions.GetHeadPosition();
    a->actions.GetNext(second);
    a->actions.GetAt(second)->SetName(L"edited by A");
    a->actions.GetAt(second)->modified = true;
    ASSERT_TRUE(a->SaveActions(&vault));

    Action* kept = b->actions.GetHead().get();
    b->actions.RemoveAt(b->actions.GetTailPosition());  // B removes 104
    ASSERT_TRUE(b->SaveActions(&vault));
    EXPECT_EQ(Ids(*b), (std::vector<int>{102, 103}));
    EXPECT_EQ(Names(*b), (std::vector<std::wstring>{L"stored 102", L"edited by A"}));
    EXPECT_NE(b->actions.GetHead().get(), kept) << "an unmodified action takes the stored version";
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"2");
}

TEST_F(StoreFixture, FailedMergeChangesNothing)
{
    StoreList({102});
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(&vault));
    store->actions.AddTail(MakeAction(103, L"new", true));
    dictionary.entries[SaveCounterKey] = L"5";
    dictionary.entries[ActionListKey] = L"F7F8FFFF0100000000";  // one action promised, cut short
    const std::wstring before = ListHex(store->actions);
    dictionary.calls.clear();
    EXPECT_FALSE(store->SaveActions(&vault));
    EXPECT_EQ(ListHex(store->actions), before);
    EXPECT_EQ(Count(dictionary.calls, L"Set 0") + Count(dictionary.calls, L"Set 2"), 0);
    EXPECT_EQ(dictionary.entries.count(BusyKey), 0u);
    EXPECT_EQ(store->saveCounterAtLoad, 0);
}

TEST_F(StoreFixture, FailedWritesKeepTheCounterAtLoad)
{
    // The counter cannot be written: the list is not written either.
    StoreList({102});
    std::unique_ptr<ActionStore> store = NewStore();
    ASSERT_TRUE(store->LoadActions(&vault));
    store->actions.GetHead()->SetName(L"changed");
    const std::wstring stored = dictionary.entries[ActionListKey];
    dictionary.failSet[SaveCounterKey] = true;
    EXPECT_FALSE(store->SaveActions(&vault));
    EXPECT_EQ(dictionary.entries[ActionListKey], stored);
    EXPECT_EQ(store->saveCounterAtLoad, 0);
    EXPECT_EQ(dictionary.entries.count(BusyKey), 0u);

    // The counter is written but the list is not: the next save of this client merges.
    dictionary.failSet.clear();
    dictionary.failSet[ActionListKey] = true;
    EXPECT_FALSE(store->SaveActions(&vault));
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"1");
    EXPECT_EQ(store->saveCounterAtLoad, 0);
    dictionary.failSet.clear();
    dictionary.calls.clear();
    store->actions.GetHead()->modified = true;
    EXPECT_TRUE(store->SaveActions(&vault));
    EXPECT_EQ(Count(dictionary.calls, L"Get 0"), 1) << "merged before writing";
    EXPECT_EQ(Names(*store), (std::vector<std::wstring>{L"changed"}));
    EXPECT_EQ(dictionary.entries[SaveCounterKey], L"2");
    EXPECT_EQ(store->saveCounterAtLoad, 2);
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
    const int32_t extremes[] = {-1, 0x7FFFFFFF, INT32_MIN, 0xFFFE, 0x10000, 26, 1000000};

    std::mt19937 random(1801);
    int failed = 0;
    size_t largestSeen = 0;
    const int rounds = 3000;
    for (int round = 0; round < rounds; ++round) {
        Bytes bytes = valid;
        std::wstring hex;
        switch (round % 5) {
        case 0:  // cut short
            bytes.resize(random() % bytes.size());
            break;
        case 1:  // a few bytes changed
            for (int n = 1 + static_cast<int>(random() % 4); n > 0; --n)
                bytes[random() % bytes.size()] = static_cast<BYTE>(random());
            break;
        case 2: {  // an int overwritten with an extreme value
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
            for (size_t n = random() % 40; n > 0; --n)
                hex += chars[random() % (sizeof(chars) / sizeof(chars[0]) - 1)];
            break;
        }
        }
        if (hex.empty())
            hex = Golden{bytes}.Hex();
        SCOPED_TRACE(round);

        FakeDictionaryVault v;
        v.exists = true;
        v.dictionary.entries[ActionListKey] = hex;
        std::unique_ptr<ActionStore> store = NewStore();
        store->actions.AddTail(MakeAction(150, L"mine"));
        Action* mine = store->actions.GetHead().get();
        store->menuIdCounter = store->loadTimeHighestId = 150;

        g_largest = 0;
        g_tracking = true;
        const bool loaded = store->LoadActions(&v);
        g_tracking = false;
        largestSeen = std::max(largestSeen, g_largest);
        EXPECT_LE(g_largest, 8192 + 2 * hex.size()) << "an allocation beyond what the data can fill";
        EXPECT_EQ(v.dictionary.entries.count(BusyKey), 0u);
        if (!loaded) {
            ++failed;
            ASSERT_EQ(store->actions.GetCount(), 1);
            EXPECT_EQ(store->actions.GetHead().get(), mine);
            EXPECT_EQ(store->menuIdCounter, 150);
            EXPECT_EQ(store->loadTimeHighestId, 150);
        }
    }
    EXPECT_GT(failed, rounds / 2) << "most damaged lists must be refused";
    EXPECT_GE(largestSeen, 4096u) << "the allocation tracking saw the archive's buffer";
}
