// Path patterns and the add, check-out and state-change runners.
#include <gtest/gtest.h>
#include "triggers/PathPattern.h"
#include "RunRecorder.h"
#include "triggers/TriggerRunners.h"

namespace {

// Stands in for the context that one event shares among its actions. Its data points at its own
// lists, so the object must not be moved once it is built.
struct SharedContext {
    explicit SharedContext(IQorVault* vault)
    {
        data.SetVault(vault);
        data.names = &names;
        data.ids = &ids;
        data.flags = &flags;
        data.parents = &parents;
        data.selectedFolders = &selected;
    }
    // An affected file: its full path for the runner, its name in the context's lists.
    void AddFile(const wchar_t* path, long id)
    {
        paths.AddTail(path);
        // The text after the last backslash is the name; a path without one is used whole. The
        // full path goes only into paths, which the runners get as a separate argument.
        const wchar_t* slash = wcsrchr(path, L'\\');
        names.AddTail(slash ? slash + 1 : path);
        ids.AddTail(id);
        flags.AddTail(true);
        parents.AddTail(7);
        // Set back to the head after each addition, so the first file added stays the current one
        // however many follow.
        data.namesPosition = names.GetHeadPosition();
        data.idsPosition = ids.GetHeadPosition();
        data.flagsPosition = flags.GetHeadPosition();
        data.parentsPosition = parents.GetHeadPosition();
    }

    CList<CString> paths;
    CList<CString> names;
    CList<long> ids;
    CList<bool> flags;
    CList<long> parents;
    CList<long> selected;
    ActionData data;
};

}  // namespace

// A pattern is split at '%' into literals that are looked for in order, ignoring case.
TEST(PathPattern, Matches)
{
    RootOnlyVault vault(L"C:\\Vault");
    ActionData data;
    data.SetVault(&vault);
    struct Case {
        const char* reason;
        const wchar_t* pattern;
        const wchar_t* path;
        bool accepted;
    };
    // The search doesn't back up. With "%.dvxdrw" and "a.dvxdrw.bak.dvxdrw", the literal is found
    // right after "a"; text follows it, so the path is refused although it ends in the same
    // extension. A pattern that starts with a backslash is taken as relative to the vault's root.
    const Case cases[] = {
        {"an empty pattern accepts everything", L"", L"D:\\elsewhere\\x", true},
        {"a wildcard and the extension", L"%.dvxdrw", L"C:\\Vault\\Proj\\a.dvxdrw", true},
        {"the literal after '%' is matched at its first occurrence only", L"%.dvxdrw",
         L"C:\\Vault\\Proj\\a.dvxdrw.bak.dvxdrw", false},
        {"a folder and everything below it", L"C:\\Vault\\Proj\\%", L"C:\\Vault\\Proj\\Sub\\a.txt", true},
        {"another folder", L"C:\\Vault\\Proj\\%", L"C:\\Vault\\Other\\a.txt", false},
        {"case is ignored", L"C:\\VAULT\\PROJ\\A.TXT", L"C:\\Vault\\Proj\\a.txt", true},
        {"the last literal must end the path", L"C:\\VAULT\\PROJ\\A.TXT", L"C:\\Vault\\Proj\\a.txt.bak", false},
        {"a pattern without the root", L"\\Proj\\%.txt", L"C:\\Vault\\Proj\\a.txt", true},
        {"several wildcards in a row", L"%%%a%%.txt", L"C:\\Vault\\Proj\\xa.txt", true},
        {"a literal that is not in the path", L"%\\Missing\\%", L"C:\\Vault\\Proj\\a.txt", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MatchPathPattern(c.pattern, c.path, data), c.accepted) << c.reason;

    // This vault reports no root path. The empty pattern still accepts, so it has to be decided
    // before the root is asked for.
    RootOnlyVault noRoot(nullptr);
    ActionData failing;
    failing.SetVault(&noRoot);
    EXPECT_FALSE(MatchPathPattern(L"%", L"C:\\Vault\\a.txt", failing)) << "no root rejects every non-empty pattern";
    EXPECT_TRUE(MatchPathPattern(L"", L"C:\\Vault\\a.txt", failing));
}

// Five actions listen for check-outs and one for a menu command. In the first run only "first" and
// "second" may pass: "after" has the wrong timing, "checkout" the wrong kind, "pattern" refuses a
// .txt file, and "menu" has the right kind and timing but another activation.
TEST(TriggerRunners, CheckOutRunsSelectByKindTimingAndPattern)
{
    RootOnlyVault vault(L"C:\\Vault");
    std::vector<std::wstring> log;
    ActionList actions;
    Action& first = AddAction(actions, log, L"first", 102, ActivateOnCheckOut, L"TRUE");
    Action& second = AddAction(actions, log, L"second", 103, ActivateOnCheckOut, L"FALSE");
    Action& after = AddAction(actions, log, L"after", 104, ActivateOnCheckOut);
    Action& checkOut = AddAction(actions, log, L"checkout", 105, ActivateOnCheckOut);
    Action& pattern = AddAction(actions, log, L"pattern", 106, ActivateOnCheckOut);
    Action& menu = AddAction(actions, log, L"menu", 107, ActivateByMenuCommand);
    for (Action* action : {&first, &second, &pattern, &menu}) {
        action->checkOutKind = 2;
        action->checkOutAfter = false;
    }
    // Its checkOutAfter is left at the default, unlike the others, and the second run below
    // expects it to act after the event.
    after.checkOutKind = 2;
    checkOut.checkOutKind = 1;
    checkOut.checkOutAfter = false;
    pattern.checkOutPattern = L"%.dvxdrw";

    SharedContext context(&vault);
    context.AddFile(L"C:\\Vault\\a.txt", 11);
    // Starts as true, so the false expected below proves that the runner writes the result.
    bool cancel = true;
    EXPECT_TRUE(RunCheckOutActions(actions, context.paths, context.data, false, 2, cancel));
    EXPECT_EQ(log, (std::vector<std::wstring>{L"first: *a.txt", L"second: *a.txt"}))
        << "only the check-in actions before the event whose pattern accepts the path";
    // The actions answer "TRUE" and then "FALSE", and the last one decides. The first action still
    // keeps its own result, as the next check shows. State changes combine their results
    // differently.
    EXPECT_FALSE(cancel) << "the second action's cancel result is the event's";
    EXPECT_TRUE(first.cancel);

    log.clear();
    second.commands.RemoveAll();
    EXPECT_TRUE(RunCheckOutActions(actions, context.paths, context.data, true, 2, cancel));
    EXPECT_EQ(log, (std::vector<std::wstring>{L"after: *a.txt"}));
    EXPECT_FALSE(cancel) << "an after event is never cancelled";

    log.clear();
    // The return value tells whether an action ran. No action has kind 3, so it is false and the
    // log stays empty.
    EXPECT_FALSE(RunCheckOutActions(actions, context.paths, context.data, false, 3, cancel)) << "no undo actions";
    EXPECT_TRUE(log.empty());
}

// A matching path only decides whether the action runs, not which files it gets. Here b.dvxdrw is
// the first match and c.dvxdrw would match too, yet there is a single run and it sees all three
// files.
TEST(TriggerRunners, AddRunsOnceOnTheFirstMatchingPathWithEveryFile)
{
    RootOnlyVault vault(L"C:\\Vault");
    std::vector<std::wstring> log;
    ActionList actions;
    Action& action = AddAction(actions, log, L"add", 102, ActivateOnAdd, L"TRUE");
    action.addAfter = false;
    action.addPattern = L"%.dvxdrw";
    SharedContext context(&vault);
    context.AddFile(L"C:\\Vault\\a.txt", 11);
    context.AddFile(L"C:\\Vault\\b.dvxdrw", 12);
    context.AddFile(L"C:\\Vault\\c.dvxdrw", 13);
    bool cancel = false;
    EXPECT_TRUE(RunAddActions(actions, context.paths, context.data, false, cancel));
    // The star marks the current file. It is a.txt, which doesn't match the pattern itself.
    EXPECT_EQ(log, (std::vector<std::wstring>{L"add: *a.txt b.dvxdrw c.dvxdrw"}))
        << "once, not narrowed: the current file is the first of the event";
    EXPECT_TRUE(cancel);
    log.clear();
    EXPECT_FALSE(RunAddActions(actions, context.paths, context.data, true, cancel)) << "the action is a before action";
    // cancel was true after the first run, so it must be reset even when no action runs.
    EXPECT_FALSE(cancel);
}

// Unlike the add runner, this one narrows the files for each action: an item counts only if it
// reaches the action's state and matches its pattern. The files are gathered first, so each action
// runs once with its whole list.
TEST(TriggerRunners, StateChangeRunsEachActionOnceWithItsFiles)
{
    RootOnlyVault vault(L"C:\\Vault");
    std::vector<std::wstring> log;
    ActionList actions;
    Action& cancels = AddAction(actions, log, L"cancels", 102, ActivateOnStateChange, L"TRUE");
    Action& passes = AddAction(actions, log, L"passes", 103, ActivateOnStateChange, L"FALSE");
    Action& other = AddAction(actions, log, L"other state", 104, ActivateOnStateChange);
    for (Action* action : {&cancels, &passes, &other})
        action->stateAfter = false;
    // Both actions wait for state 5, the last number given to each item below, so they share the
    // event. The third waits for 6 and must not appear in the log.
    cancels.stateId = passes.stateId = 5;
    other.stateId = 6;
    // Leaves b.txt out for this action only; the one without a pattern still gets all three files.
    passes.statePattern = L"%.dvxprt";

    StateItemList items;
    // Read before the first item exists, so the comparison further down covers the references of
    // the items as well as those of the run.
    const ULONG before = vault.references;
    items.AddTail(std::unique_ptr<StateActionData>(
        new StateActionData(&vault, nullptr, L"C:\\Vault\\P\\a.dvxprt", 21, 3, 5)));
    items.AddTail(std::unique_ptr<StateActionData>(
        new StateActionData(&vault, nullptr, L"C:\\Vault\\P\\b.txt", 22, 3, 5)));
    items.AddTail(std::unique_ptr<StateActionData>(
        new StateActionData(&vault, nullptr, L"C:\\Vault\\P\\c.dvxprt", 23, 3, 5)));
    bool cancel = false;
    EXPECT_TRUE(RunStateChangeActions(actions, items, false, cancel));
    EXPECT_EQ(log, (std::vector<std::wstring>{L"cancels: *a.dvxprt b.txt c.dvxprt", L"passes: *a.dvxprt c.dvxprt"}))
        << "each action once, with exactly the files that reach its state and match its pattern";
    // "cancels" answers TRUE and "passes" then answers FALSE. If the last answer decided, as for
    // check-outs, this would be false.
    EXPECT_TRUE(cancel) << "one cancelling action cancels the event, whichever runs last";
    // The items have to go first, because they were built with the vault and would otherwise still
    // count in the comparison.
    items.RemoveAll();
    EXPECT_EQ(vault.references, before) << "every reference the run took is released";

    log.clear();
    // The same kind of item again, now for an after event. All three actions are set to run before
    // it, so the call returns false and resets cancel from true.
    items.AddTail(std::unique_ptr<StateActionData>(new StateActionData(&vault, nullptr, L"C:\\Vault\\a.dvxprt", 21, 3, 5)));
    EXPECT_FALSE(RunStateChangeActions(actions, items, true, cancel)) << "no after actions";
    EXPECT_FALSE(cancel);
}

// The state-change runner needs one context per action, in which it gathers that action's files.
// The first request creates it and later ones must find the same one.
TEST(TriggerRunners, GetRunContextFindsTheActionByMenuId)
{
    std::vector<std::wstring> log;
    ActionList actions;
    Action& a = AddAction(actions, log, L"a", 102, ActivateOnStateChange);
    Action& b = AddAction(actions, log, L"b", 103, ActivateOnStateChange);
    StateRunContextList contexts;
    StateRunContext& first = GetRunContext(contexts, a);
    // Appending the second context must not move the first: the reference taken above is used
    // again below, and the context's data points at its own lists.
    StateRunContext& second = GetRunContext(contexts, b);
    EXPECT_EQ(&second, &*contexts.GetTail()) << "a new context is appended";
    EXPECT_EQ(&GetRunContext(contexts, a), &first);
    EXPECT_EQ(contexts.GetCount(), 2);
    EXPECT_EQ(first.data.action, &a);
    // The new context is already wired to its own name list, so the caller can add files without
    // further set-up.
    EXPECT_EQ(first.data.names, &first.names);
}
