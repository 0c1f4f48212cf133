// Control flow inside action runs: document and configuration loops, jumps with every condition, labels.
#include "CommandRun.h"
#include "commands/ControlCommands.h"

namespace {

using Trace = std::vector<std::wstring>;

class ControlFlow : public CommandRun {
protected:
    // Three vault files a.txt, b.txt, c.txt in the root folder, selected in that order.
    void SelectThreeFiles()
    {
        for (const wchar_t* name : {L"a.txt", L"b.txt", L"c.txt"})
            Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, name, "x"));
    }
    CmdJump& AddJump(int condition, const wchar_t* left, const wchar_t* right, const wchar_t* label,
                     bool ignoreCase = false)
    {
        CmdJump& jump = Add<CmdJump>();
        jump.condition = condition;
        jump.left = left;
        jump.right = right;
        jump.label = label;
        jump.ignoreCase = ignoreCase;
        return jump;
    }
    void AddLabel(const wchar_t* name) { Add<CmdLabel>().SetContent(name); }
};

TEST_F(ControlFlow, DocumentLoopRunsItsBlockOncePerFileThenGoesOn)
{
    SelectThreeFiles();
    CmdAllDocuments& start = Add<CmdAllDocuments>();
    AddTrace(L"%NameOfSelectedFile%");
    Add<CmdEndAllDocuments>();
    AddTrace(L"after %NameOfSelectedFile%");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"a.txt", L"b.txt", L"c.txt", L"after a.txt"}))
        << "after the loop the positions stand on the first file again";
    EXPECT_EQ(start.position, -1);
}

TEST_F(ControlFlow, NestedDocumentLoopsShareTheFilePositions)
{
    Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"a.txt", "x"));
    Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"b.txt", "x"));
    Add<CmdAllDocuments>();
    AddTrace(L"outer %NameOfSelectedFile%");
    Add<CmdAllDocuments>();
    AddTrace(L"inner %NameOfSelectedFile%");
    Add<CmdEndAllDocuments>();
    AddTrace(L"back %NameOfSelectedFile%");
    Add<CmdEndAllDocuments>();
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"outer a.txt", L"inner a.txt", L"inner b.txt", L"back a.txt", L"outer b.txt",
                            L"inner a.txt", L"inner b.txt", L"back a.txt"}));
}

// A run that jumps out of a document loop leaves the loop in the middle; the next run must start
// on the first file, not resume the old loop on whatever files it is given then.
TEST_F(ControlFlow, EveryRunStartsItsLoopsAfresh)
{
    SelectThreeFiles();
    Add<CmdAllDocuments>();
    AddTrace(L"%NameOfSelectedFile%");
    AddJump(CmdJump::Always, L"", L"", L"out");
    Add<CmdEndAllDocuments>();
    AddLabel(L"out");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"a.txt", L"a.txt"}));
}

TEST_F(ControlFlow, ConfigurationLoopRunsPerConfigurationAndRestoresTheCurrentOne)
{
    const long part = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.dvxprt", "x");
    host.Model().File(part).configurations = {L"Default", L"Big"};
    Select(part);
    configuration = L"Before";
    Add<CmdAllConfigs>();
    AddTrace(L"%CurrentConfig%");
    Add<CmdEndAllConfigs>();
    AddTrace(L"after %CurrentConfig%");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"Default", L"Big", L"after Before"}));
}

TEST_F(ControlFlow, ConfigurationLoopLeftEarlyStartsAfreshInTheNextRun)
{
    const long part = host.Model().AddFile(testhost::VaultModel::RootFolderId, L"part.dvxprt", "x");
    host.Model().File(part).configurations = {L"Default", L"Big"};
    Select(part);
    Add<CmdAllConfigs>();
    AddTrace(L"%CurrentConfig%");
    AddJump(CmdJump::Always, L"", L"", L"out");
    Add<CmdEndAllConfigs>();
    AddLabel(L"out");
    EXPECT_TRUE(Run());
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"Default", L"Default"}));
}

TEST_F(ControlFlow, ConfigurationLoopSkipsItsBlockWithoutConfigurationsOrWithoutAFile)
{
    Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"plain.txt", "x"));
    Add<CmdAllConfigs>();
    AddTrace(L"inside");
    Add<CmdEndAllConfigs>();
    AddTrace(L"after");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"after"})) << "a file without configurations";

    trace.clear();
    ids.RemoveAll();
    ids.AddTail(4711);
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"after"})) << "a file the vault does not know";
}

TEST_F(ControlFlow, UnmatchedConfigurationLoopCommands)
{
    Select(host.Model().AddFile(testhost::VaultModel::RootFolderId, L"plain.txt", "x"));
    Add<CmdAllConfigs>();
    AddTrace(L"never");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, Trace{}) << "a start without an end runs to the end of the action";

    action.commands.RemoveAll();
    AddTrace(L"before");
    Add<CmdEndAllConfigs>();
    AddTrace(L"after");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"before", L"after"})) << "an end without a start lets the run go on";
}

TEST_F(ControlFlow, JumpConditions)
{
    const std::wstring file = InRoot(L"present.txt");
    WriteFileBytes(file, "x");
    host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Sub");
    host.Model().AddFile(testhost::VaultModel::RootFolderId, L"vaulted.txt", "x");
    const std::wstring vaultFile = InRoot(L"vaulted.txt");
    const std::wstring vaultFolder = InRoot(L"Sub");
    const std::wstring pattern = InRoot(L"pres*.txt");
    AddVariable(L"Ten", Variable::StaticString, L"10");
    struct Case {
        const char* reason;
        int condition;
        const wchar_t* left;
        const wchar_t* right;
        bool ignoreCase;
        bool jumps;
    };
    const Case cases[] = {
        {"always", CmdJump::Always, L"a", L"b", false, true},
        {"equal texts", CmdJump::Equal, L"abc", L"abc", false, true},
        {"equality is exact", CmdJump::Equal, L"abc", L"ABC", false, false},
        {"ignore case upper-cases both sides", CmdJump::Equal, L"abc", L"ABC", true, true},
        {"different texts", CmdJump::NotEqual, L"abc", L"abd", false, true},
        {"greater compares numbers, not texts", CmdJump::Greater, L"%Ten%", L"9", false, true},
        {"greater is strict", CmdJump::Greater, L"9", L"9.0", false, false},
        {"greater or equal", CmdJump::GreaterOrEqual, L"9", L"9.0", false, true},
        {"the leading numeric part counts, none is 0", CmdJump::Greater, L"2kg", L"kg", false, true},
        {"an existing local file", CmdJump::ExistsAsFile, file.c_str(), L"", false, true},
        {"a wildcard search", CmdJump::ExistsAsFile, pattern.c_str(), L"", false, true},
        {"a missing local file", CmdJump::ExistsAsFile, L"C:\\no\\such\\file.txt", L"", false, false},
        {"a vault file", CmdJump::ExistsInVault, vaultFile.c_str(), L"", false, true},
        {"a vault folder", CmdJump::ExistsInVault, vaultFolder.c_str(), L"", false, true},
        {"a local file that is not in the vault", CmdJump::ExistsInVault, file.c_str(), L"", false, false},
        {"no condition chosen never jumps", CmdJump::NoCondition, L"a", L"a", false, false},
        {"an unknown condition never jumps", 42, L"a", L"a", false, false},
    };
    for (const Case& c : cases) {
        action.commands.RemoveAll();
        trace.clear();
        AddJump(c.condition, c.left, c.right, L"target", c.ignoreCase);
        AddTrace(L"skipped");
        AddLabel(L"target");
        AddTrace(L"end");
        EXPECT_TRUE(Run());
        EXPECT_EQ(trace, c.jumps ? Trace{L"end"} : (Trace{L"skipped", L"end"})) << c.reason;
    }
}

TEST_F(ControlFlow, JumpBackToALabelLoops)
{
    AddVariable(L"N", Variable::RuntimeValue, L"0");
    AddLabel(L"top");
    AddFn([](ActionData& data) {
        VarHandler handler(data);
        const int n = std::stoi(handler.Expand(L"%N%", false).Text());
        handler.SetRuntimeValue(L"N", std::to_wstring(n + 1).c_str());
    });
    AddTrace(L"pass %N%");
    AddJump(CmdJump::Greater, L"3", L"%N%", L"top");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"pass 1", L"pass 2", L"pass 3"}));
}

TEST_F(ControlFlow, JumpSearchWrapsAndMatchesLabelsExactly)
{
    AddTrace(L"first");
    AddLabel(L"LBL");
    CmdJump& toUpper = AddJump(CmdJump::Always, L"", L"", L"lbl");
    AddTrace(L"after the jump");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"first", L"after the jump"})) << "label names are compared case-sensitively";

    ActionData data;
    data.action = &action;
    data.cursor = action.commands.GetTailPosition();
    EXPECT_FALSE(toUpper.Execute(data)) << "a missing label is a failed jump";
    EXPECT_EQ(data.cursor, action.commands.GetTailPosition()) << "and the run goes on after the jump";

    // The search wraps from the end of the list to its start: a label above the last command.
    action.commands.RemoveAll();
    trace.clear();
    AddVariable(L"Done", Variable::RuntimeValue, L"no");
    AddLabel(L"again");
    AddTrace(L"pass");
    AddJump(CmdJump::Equal, L"%Done%", L"yes", L"out");
    AddFn([](ActionData& data) { VarHandler(data).SetRuntimeValue(L"Done", L"yes"); });
    AddJump(CmdJump::Always, L"", L"", L"again");
    AddLabel(L"out");
    EXPECT_TRUE(Run());
    EXPECT_EQ(trace, (Trace{L"pass", L"pass"}));
}

}  // namespace
