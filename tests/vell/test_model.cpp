// Commands, variables and actions: the factory, their archive records at every version, and the run.
#include <gtest/gtest.h>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>
#include "model/Action.h"
#include "store/ActionArchive.h"
#include "model/ActionData.h"
#include "ArchiveTestBytes.h"
#include "commands/CmdRegistry.h"
#include "commands/CmdSendMsg.h"
#include "commands/CmdSetCardVar.h"
#include "commands/CmdSetVar.h"
#include "commands/ControlCommands.h"
#include "FakeDictionaryVault.h"
#include "commands/FileCommands.h"
#include "commands/PromptCommands.h"
#include "commands/CmdGenerateFile.h"
#include "commands/VaultFileCommands.h"
#include "Lexicon.h"
#include "MessageBoxAnswers.h"
#include "commands/CmdShell.h"
#include "commands/CmdWait.h"

namespace {

// A temporary T supplies the type number, and the factory makes the real command. The reference
// cast throws if the factory maps that number to another class. The returned reference stays good
// after the move, since only ownership passes to the action's list.
template <class T>
T& AddCmd(Action& action)
{
    std::unique_ptr<Cmd> command = CreateCmd(T(&action).GetType(), &action);
    T& typed = dynamic_cast<T&>(*command);
    action.commands.AddTail(std::move(command));
    return typed;
}

// Compares the full stored length, so a text with a null inside is not equal to the part in front
// of it.
bool Same(const CString& text, const wchar_t* expected)
{
    return std::wstring(text.GetString(), text.GetLength()) == expected;
}

// GetNext returns the element at the position and moves the position on; it becomes null after the
// last element, which ends the loop.
std::vector<std::wstring> Texts(CList<CString>& list)
{
    std::vector<std::wstring> out;
    for (POSITION position = list.GetHeadPosition(); position;)
        out.push_back(list.GetNext(position).GetString());
    return out;
}

// The bytes of one action record whose fields all hold their defaults, up to the command count.
Golden DefaultActionHead()
{
    Golden g;
    // In order: activation, menu text, name, description, menu id, the state, check-out and add
    // patterns, state id, check-out kind, and the three "after" flags, which are 1 by default. The
    // caller appends the command count, the commands and the variables.
    g.Int(0).Text(L"").Text(L"").Text(L"").Int(0).Text(L"").Text(L"").Text(L"").Int(0).Int(0).Int(1).Int(1).Int(1);
    return g;
}

// The reference points into the action's list, so the action has to outlive its use.
Cmd& OnlyCommand(Action& action)
{
    EXPECT_EQ(action.commands.GetCount(), 1);
    return *action.commands.GetHead();
}

// Reads a single action without the list's version and count in front. The caller names the
// version, which selects the record's form. Exceptions from the read pass through, which the
// malformed-record test depends on.
std::unique_ptr<Action> ReadOneAction(const Bytes& bytes, int version)
{
    std::unique_ptr<Action> action;
    LoadBytes(bytes, [&](CArchive& ar) { action = ReadAction(ar, version); });
    return action;
}

}  // namespace

TEST(CreateCmd, MakesEveryTypeWithItsOwnerAndEmptyContent)
{
    Action action;
    EXPECT_EQ(CreateCmd(0, &action), nullptr) << "set variables is never made by the factory";
    EXPECT_EQ(CreateCmd(26, &action), nullptr);
    EXPECT_EQ(CreateCmd(-1, &action), nullptr);
    // The valid types are 1 to 25 without a gap. The calls above cover the numbers on either side
    // of that range, for which the factory returns null.
    for (int type = 1; type <= 25; ++type) {
        SCOPED_TRACE(type);
        std::unique_ptr<Cmd> command = CreateCmd(type, &action);
        ASSERT_NE(command, nullptr);
        EXPECT_EQ(command->GetType(), type);
        // The owner is the very action passed in, held as a pointer, so the action must exist for
        // as long as its command uses it.
        EXPECT_EQ(command->GetOwner(), &action);
        EXPECT_TRUE(command->GetContent().IsEmpty());
        EXPECT_FALSE(command->GetName().IsEmpty());
        EXPECT_FALSE(command->IsRemoved());
    }
    std::unique_ptr<Cmd> card = CreateCmd(25, &action);
    EXPECT_NE(dynamic_cast<CmdSetCardVar*>(card.get()), nullptr);
    EXPECT_TRUE(card->GetName() == L"Set card variables");
    EXPECT_TRUE(CreateCmd(6, &action)->GetDescription() == L"Multiple choice selection");
    EXPECT_TRUE(CreateCmd(19, &action)->GetDescription().IsEmpty()) << "copy file has no description";
    // This command is constructed directly because the factory gives null for its type.
    EXPECT_TRUE(CmdSetVar(&action).GetName() == L"Set variables");
}

TEST(CreateCmd, DefaultsOfTheCommandFields)
{
    Action action;
    CmdJump jump(&action);
    EXPECT_EQ(jump.condition, CmdJump::NoCondition);
    EXPECT_TRUE(jump.ignoreCase);
    EXPECT_EQ(CmdAllDocuments(&action).position, -1);
    EXPECT_EQ(CmdRegistry(&action).kind, 3);
    EXPECT_EQ(CmdWait(&action).condition, CmdWait::NotChosen);
    CmdSetCardVar card(&action);
    // Both switches are turned off first, so that a Reset doing nothing could not pass.
    card.checkOutMessagesOn = card.notInVaultMessagesOn = false;
    card.Reset();
    EXPECT_TRUE(card.checkOutMessagesOn && card.notInVaultMessagesOn) << "reset turns both switches on";
}

TEST(ActionArchive, EmptyListAndDefaultActionAreGoldenBytes)
{
    ActionList none;
    // A list starts with the negated version number, -1801 or F7 F8 FF FF, followed by the count
    // of actions. An empty list is these eight bytes and nothing more.
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { WriteActionList(ar, none); }), (Bytes{0xF7, 0xF8, 0xFF, 0xFF, 0, 0, 0, 0}));

    ActionList one;
    one.AddTail(std::unique_ptr<Action>(new Action));
    // After the head come two zero counts, one for commands and one for variables. The version
    // stands once, in front of the list, and not in each action.
    const Golden expected = Golden().Int(-1801).Int(1).Append(DefaultActionHead()).Int(0).Int(0);
    EXPECT_EQ(StoreBytes([&](CArchive& ar) { WriteActionList(ar, one); }), expected.bytes);
}

TEST(ActionArchive, ActionFieldsInOrder)
{
    Action action;
    // The two activation bits together make 9, the first integer in the expected record.
    action.SetActivation(ActivateByMenuCommand | ActivateOnAdd);
    action.SetMenuText(L"Tools\\Run");
    action.SetName(L"Name");
    action.SetDescription(L"Desc");
    action.SetMenuId(104);
    action.statePattern = L"*.prt";
    action.checkOutPattern = L"*.asm";
    action.addPattern = L"*.drw";
    action.stateId = 7;
    action.checkOutKind = 2;
    // Two of the three flags are cleared and checkOutAfter keeps its default of true. The stored
    // pattern 0, 1, 0 would reveal a middle flag that changed places with a neighbour.
    action.stateAfter = false;
    action.addAfter = false;
    AddCmd<CmdLabel>(action).SetContent(L"top");
    std::unique_ptr<Variable> variable(new Variable);
    variable->SetName(L"v");
    variable->SetType(Variable::StaticString);
    variable->SetValue(L"x");
    variable->SetExtra(L"e");
    action.variables.AddTail(std::move(variable));

    // The counts of commands and variables stand directly in front of their items. A command is
    // its type, its content and then its own fields; a variable is name, type, value and extra
    // text.
    const Golden expected = Golden()
                                .Int(9).Text(L"Tools\\Run").Text(L"Name").Text(L"Desc").Int(104)
                                .Text(L"*.prt").Text(L"*.asm").Text(L"*.drw").Int(7).Int(2)
                                .Int(0).Int(1).Int(0)
                                .Int(1).Int(CmdLabelType).Text(L"top")
                                .Int(1).Text(L"v").Int(100).Text(L"x").Text(L"e");
    const Bytes bytes = StoreBytes([&](CArchive& ar) { action.Serialize(ar, ActionArchiveVersion); });
    EXPECT_EQ(bytes, expected.bytes);

    // The bytes just compared are read into a new action, so writer and reader are tested against
    // the same layout and not merely against each other.
    std::unique_ptr<Action> read = ReadOneAction(bytes, ActionArchiveVersion);
    EXPECT_EQ(read->GetActivation(), 9);
    EXPECT_TRUE(Same(read->GetMenuText(), L"Tools\\Run"));
    EXPECT_TRUE(Same(read->GetName(), L"Name"));
    EXPECT_TRUE(Same(read->GetDescription(), L"Desc"));
    EXPECT_EQ(read->GetMenuId(), 104);
    EXPECT_TRUE(Same(read->statePattern, L"*.prt"));
    EXPECT_TRUE(Same(read->checkOutPattern, L"*.asm"));
    EXPECT_TRUE(Same(read->addPattern, L"*.drw"));
    EXPECT_EQ(read->stateId, 7);
    EXPECT_EQ(read->checkOutKind, 2);
    EXPECT_FALSE(read->stateAfter);
    EXPECT_TRUE(read->checkOutAfter);
    EXPECT_FALSE(read->addAfter);
    // The command must belong to the action that was read, not to the one that was written.
    EXPECT_EQ(OnlyCommand(*read).GetOwner(), read.get());
    EXPECT_TRUE(Same(OnlyCommand(*read).GetContent(), L"top"));
    ASSERT_EQ(read->variables.GetCount(), 1);
    Variable& v = *read->variables.GetHead();
    EXPECT_TRUE(Same(v.GetName(), L"v") && v.GetType() == 100 && Same(v.GetValue(), L"x") && Same(v.GetExtra(), L"e"));
}

TEST(ActionArchive, FlagsReadAsSetOnlyWhenOne)
{
    // Any number other than 1 reads as false, including 2 and -1. A plain test for non-zero would
    // fail the last two rows.
    const struct {
        int stored;
        bool expected;
    } cases[] = {{1, true}, {0, false}, {2, false}, {-1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        Golden g;
        // The same stored number goes into all three flags, and the two closing zeros are the
        // empty command and variable lists.
        g.Int(0).Text(L"").Text(L"").Text(L"").Int(0).Text(L"").Text(L"").Text(L"").Int(0).Int(0)
            .Int(c.stored).Int(c.stored).Int(c.stored).Int(0).Int(0);
        std::unique_ptr<Action> read = ReadOneAction(g.bytes, ActionArchiveVersion);
        EXPECT_EQ(read->stateAfter, c.expected);
        EXPECT_EQ(read->checkOutAfter, c.expected);
        EXPECT_EQ(read->addAfter, c.expected);
    }
}

// One row per command type: the command with every field set, and its bytes after type and content.
TEST(ActionArchive, EveryCommandRecordAndRoundTrip)
{
    // One row drives both directions: fill sets the fields, fields holds the bytes they must
    // produce, and check looks at the command read back. A type without fields of its own has an
    // empty record and empty functions.
    struct Row {
        int type;
        std::function<void(Cmd&)> fill;
        Golden fields;
        std::function<void(Cmd&)> check;
    };
    const std::vector<Row> rows = {
        {1, [](Cmd& c) { auto& x = dynamic_cast<CmdEditBox&>(c); x.prompt = L"p"; x.variableName = L"v"; },
         Golden().Text(L"p").Text(L"v"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdEditBox&>(c); EXPECT_TRUE(Same(x.prompt, L"p") && Same(x.variableName, L"v")); }},
        {2, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {3, [](Cmd& c) { dynamic_cast<CmdOkMsgBox&>(c).message = L"m"; }, Golden().Text(L"m"),
         [](Cmd& c) { EXPECT_TRUE(Same(dynamic_cast<CmdOkMsgBox&>(c).message, L"m")); }},
        {4, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {5, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {6, [](Cmd& c) { auto& x = dynamic_cast<CmdComboBox&>(c); x.prompt = L"p"; x.variableName = L"v"; x.choices.AddTail(L"a"); x.choices.AddTail(L"b"); },
         Golden().Text(L"p").Text(L"v").Int(2).Text(L"a").Text(L"b"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdComboBox&>(c); EXPECT_EQ(Texts(x.choices), (std::vector<std::wstring>{L"a", L"b"})); EXPECT_TRUE(Same(x.prompt, L"p")); }},
        {7, [](Cmd& c) { auto& x = dynamic_cast<CmdYesNoBox&>(c); x.prompt = L"p"; x.variableName = L"v"; x.yesValue = L"y"; x.noValue = L"n"; },
         Golden().Text(L"p").Text(L"v").Text(L"y").Text(L"n"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdYesNoBox&>(c); EXPECT_TRUE(Same(x.yesValue, L"y") && Same(x.noValue, L"n") && Same(x.variableName, L"v")); }},
        {8, [](Cmd& c) { auto& x = dynamic_cast<CmdJump&>(c); x.condition = 2; x.label = L"l"; x.left = L"10"; x.right = L"9"; x.ignoreCase = false; },
         Golden().Int(2).Text(L"l").Text(L"10").Text(L"9").Int(0),
         [](Cmd& c) { auto& x = dynamic_cast<CmdJump&>(c); EXPECT_TRUE(x.condition == 2 && Same(x.label, L"l") && Same(x.left, L"10") && Same(x.right, L"9") && !x.ignoreCase); }},
        {9, [](Cmd& c) { auto& x = dynamic_cast<CmdRegistry&>(c); x.keyPath = L"HKCU\\k\\v"; x.value = L"1"; x.kind = 2; },
         Golden().Text(L"HKCU\\k\\v").Text(L"1").Int(2),
         [](Cmd& c) { auto& x = dynamic_cast<CmdRegistry&>(c); EXPECT_TRUE(Same(x.keyPath, L"HKCU\\k\\v") && x.kind == 2); }},
        {10, [](Cmd& c) { auto& x = dynamic_cast<CmdWait&>(c); x.path = L"f"; x.condition = 1; }, Golden().Text(L"f").Int(1),
         [](Cmd& c) { auto& x = dynamic_cast<CmdWait&>(c); EXPECT_TRUE(Same(x.path, L"f") && x.condition == 1); }},
        {11, [](Cmd& c) { auto& x = dynamic_cast<CmdDeleteFile&>(c); x.path = L"f"; x.deleteFromVault = true; }, Golden().Text(L"f").Int(1),
         [](Cmd& c) { EXPECT_TRUE(dynamic_cast<CmdDeleteFile&>(c).deleteFromVault); }},
        {12, [](Cmd& c) { auto& x = dynamic_cast<CmdShell&>(c); x.verb = L"Open"; x.file = L"f"; x.parameters = L"/c"; x.waitUntilDone = 1; x.mode = 1; },
         Golden().Text(L"Open").Text(L"f").Text(L"/c").Int(1).Int(1),
         [](Cmd& c) { auto& x = dynamic_cast<CmdShell&>(c); EXPECT_TRUE(Same(x.verb, L"Open") && Same(x.parameters, L"/c") && x.waitUntilDone == 1 && x.mode == 1); }},
        {13, [](Cmd& c) { auto& x = dynamic_cast<CmdGenerateFile&>(c); x.outputPath = L"o"; x.templatePath = L"t"; x.fileNameVariable = L"v"; x.useCounter = 5; x.append = 3; },
         Golden().Text(L"o").Text(L"t").Text(L"v").Int(5).Int(3),
         [](Cmd& c) { auto& x = dynamic_cast<CmdGenerateFile&>(c); EXPECT_TRUE(Same(x.outputPath, L"o") && Same(x.templatePath, L"t") && x.useCounter == 5 && x.append == 3); }},
        {14, [](Cmd& c) { dynamic_cast<CmdCreateFolder&>(c).folderPath = L"d"; }, Golden().Text(L"d"),
         [](Cmd& c) { EXPECT_TRUE(Same(dynamic_cast<CmdCreateFolder&>(c).folderPath, L"d")); }},
        {15, [](Cmd& c) { auto& x = dynamic_cast<CmdMoveFolder&>(c); x.oldName = L"a"; x.newName = L"b"; }, Golden().Text(L"a").Text(L"b"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdMoveFolder&>(c); EXPECT_TRUE(Same(x.oldName, L"a") && Same(x.newName, L"b")); }},
        {16, [](Cmd& c) { auto& x = dynamic_cast<CmdMoveFile&>(c); x.oldName = L"a"; x.newName = L"b"; }, Golden().Text(L"a").Text(L"b"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdMoveFile&>(c); EXPECT_TRUE(Same(x.oldName, L"a") && Same(x.newName, L"b")); }},
        {17, [](Cmd& c) { dynamic_cast<CmdLockFile&>(c).path = L"f"; }, Golden().Text(L"f"),
         [](Cmd& c) { EXPECT_TRUE(Same(dynamic_cast<CmdLockFile&>(c).path, L"f")); }},
        {18, [](Cmd& c) { auto& x = dynamic_cast<CmdUnlockFile&>(c); x.path = L"f"; x.comment = L"c"; x.overwriteLatest = true; },
         Golden().Text(L"f").Text(L"c").Int(1),
         [](Cmd& c) { auto& x = dynamic_cast<CmdUnlockFile&>(c); EXPECT_TRUE(Same(x.comment, L"c") && x.overwriteLatest); }},
        {19, [](Cmd& c) { auto& x = dynamic_cast<CmdCopyFile&>(c); x.source = L"s"; x.destination = L"d"; }, Golden().Text(L"s").Text(L"d"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdCopyFile&>(c); EXPECT_TRUE(Same(x.source, L"s") && Same(x.destination, L"d")); }},
        {20, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {21, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {22, [](Cmd&) {}, Golden(), [](Cmd&) {}},
        {23, [](Cmd& c) { auto& x = dynamic_cast<CmdGetFile&>(c); x.path = L"f"; x.alsoWhenOlder = true; }, Golden().Text(L"f").Int(1),
         [](Cmd& c) { EXPECT_TRUE(dynamic_cast<CmdGetFile&>(c).alsoWhenOlder); }},
        {24, [](Cmd& c) { auto& x = dynamic_cast<CmdSendMsg&>(c); x.subject = L"s"; x.message = L"m"; x.users.AddTail(L"u"); x.groups.AddTail(L"g1"); x.groups.AddTail(L"g2"); },
         Golden().Text(L"s").Text(L"m").Int(1).Text(L"u").Int(2).Text(L"g1").Text(L"g2"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdSendMsg&>(c); EXPECT_EQ(Texts(x.users), (std::vector<std::wstring>{L"u"})); EXPECT_EQ(Texts(x.groups), (std::vector<std::wstring>{L"g1", L"g2"})); }},
        {25, [](Cmd& c) { auto& x = dynamic_cast<CmdSetCardVar&>(c); x.target = 2; x.filePath = L"f"; x.folderPath = L"d"; x.value = L"1"; x.variableName = L"n"; x.variableType = 2; x.configurations.AddTail(L"Default"); x.variableFlags = 12; },
         Golden().Int(2).Text(L"f").Text(L"d").Text(L"1").Text(L"n").Int(2).Int(1).Text(L"Default"),
         [](Cmd& c) { auto& x = dynamic_cast<CmdSetCardVar&>(c); EXPECT_TRUE(x.target == 2 && Same(x.folderPath, L"d") && Same(x.variableName, L"n") && x.variableType == 2 && x.variableFlags == 0); EXPECT_EQ(Texts(x.configurations), (std::vector<std::wstring>{L"Default"})); }},
    };
    // A count that differs from 25 stops the test, so a row can't drop out unnoticed. A new
    // command type needs its own row and a new number here.
    ASSERT_EQ(rows.size(), 25u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.type);
        Action action;
        std::unique_ptr<Cmd> command = CreateCmd(row.type, &action);
        // The content is common to all command types and is stored between the type and the fields
        // of the row.
        command->SetContent(L"content");
        row.fill(*command);
        action.commands.AddTail(std::move(command));
        const Bytes bytes = StoreBytes([&](CArchive& ar) { action.Serialize(ar, ActionArchiveVersion); });
        // One command follows the default head, and the last zero is the count of variables. In
        // the row for type 25 variableFlags is set to 12 but has no place in the bytes, and so its
        // check expects 0 after reading.
        const Golden expected = DefaultActionHead().Int(1).Int(row.type).Text(L"content").Append(row.fields).Int(0);
        EXPECT_EQ(bytes, expected.bytes);

        std::unique_ptr<Action> read = ReadOneAction(bytes, ActionArchiveVersion);
        Cmd& copy = OnlyCommand(*read);
        EXPECT_EQ(copy.GetType(), row.type);
        EXPECT_TRUE(Same(copy.GetContent(), L"content"));
        row.check(copy);
        // Writing the read action again must give identical bytes. This also covers fields that a
        // row's check leaves out, such as the value of the registry command.
        EXPECT_EQ(StoreBytes([&](CArchive& ar) { read->Serialize(ar, ActionArchiveVersion); }), bytes);
    }
}

TEST(ActionArchive, VersionGates)
{
    // The seven fields that all versions share: activation, menu text, name, description, menu id,
    // state pattern and check-out pattern. What follows them depends on the version.
    const Golden head12 = Golden().Int(1).Text(L"m").Text(L"n").Text(L"d").Int(102).Text(L"s").Text(L"c");
    // Version 1: no add pattern, no flags.
    std::unique_ptr<Action> v1 = ReadOneAction(Golden().Append(head12).Int(5).Int(1).Int(0).Int(0).bytes, 1);
    // After the shared head this record has just the state id 5, the check-out kind 1 and two
    // empty counts. What version 1 doesn't store keeps the default of a new action: an empty
    // pattern and true flags.
    EXPECT_TRUE(v1->addPattern.IsEmpty());
    EXPECT_EQ(v1->stateId, 5);
    EXPECT_TRUE(v1->stateAfter && v1->checkOutAfter && v1->addAfter);
    // Version 2: the two flags, still no add pattern nor add flag.
    std::unique_ptr<Action> v2 = ReadOneAction(Golden().Append(head12).Int(5).Int(1).Int(0).Int(0).Int(0).Int(0).bytes, 2);
    // The two zeros after the check-out kind are the state and check-out flags, and the next two
    // are the counts. addAfter isn't in the record and stays true.
    EXPECT_TRUE(v2->addPattern.IsEmpty());
    EXPECT_FALSE(v2->stateAfter);
    EXPECT_FALSE(v2->checkOutAfter);
    EXPECT_TRUE(v2->addAfter);
    // Version 3: everything.
    std::unique_ptr<Action> v3 =
        ReadOneAction(Golden().Append(head12).Text(L"a").Int(5).Int(1).Int(0).Int(0).Int(0).Int(0).Int(0).bytes, 3);
    // The add pattern stands before the state id, not at the end of the record. A reader that
    // missed this version step would take the text's bytes for numbers.
    EXPECT_TRUE(Same(v3->addPattern, L"a"));
    EXPECT_FALSE(v3->addAfter);

    // Puts one command record into an action with the default head and no variables. That head has
    // the form used from version 3 on, so it fits the versions tested below.
    const auto commandAt = [&](int version, const Golden& command) {
        return ReadOneAction(DefaultActionHead().Int(1).Append(command).Int(0).bytes, version);
    };
    // The check-in command's overwrite flag exists from 1700 on.
    const Golden checkIn = Golden().Int(18).Text(L"").Text(L"f").Text(L"c");
    // The record ends with the variable count right after the command. A reader that expected the
    // flag here would take that count for it and then run out of bytes.
    std::unique_ptr<Action> old = commandAt(1699, checkIn);
    EXPECT_FALSE(dynamic_cast<CmdUnlockFile&>(OnlyCommand(*old)).overwriteLatest);
    std::unique_ptr<Action> current = commandAt(1801, Golden().Append(checkIn).Int(1));
    EXPECT_TRUE(dynamic_cast<CmdUnlockFile&>(OnlyCommand(*current)).overwriteLatest);
    // The shell command's mode exists above version 5.
    const Golden shell = Golden().Int(12).Text(L"").Text(L"Open").Text(L"f").Text(L"").Int(1);
    std::unique_ptr<Action> five = commandAt(5, shell);
    // The old record has no mode, so the field keeps its value of 0, while waitUntilDone is still
    // read from the last integer.
    EXPECT_EQ(dynamic_cast<CmdShell&>(OnlyCommand(*five)).mode, 0);
    EXPECT_EQ(dynamic_cast<CmdShell&>(OnlyCommand(*five)).waitUntilDone, 1);
    std::unique_ptr<Action> six = commandAt(6, Golden().Append(shell).Int(1));
    EXPECT_EQ(dynamic_cast<CmdShell&>(OnlyCommand(*six)).mode, 1);
    // Every command of an old action is read in the old form, not only the first.
    std::unique_ptr<Action> two = ReadOneAction(DefaultActionHead().Int(2).Append(shell).Append(shell).Int(0).bytes, 5);
    // Two commands must be present before the tail is looked at. Had the second one read a mode,
    // it would have used up the variable count and the read would have failed.
    ASSERT_EQ(two->commands.GetCount(), 2);
    EXPECT_EQ(static_cast<CmdShell&>(*two->commands.GetTail()).waitUntilDone, 1) << "the second command reads no mode";
    // A command read on its own takes the current form.
    Action owner;
    // The bytes for a single command start at its content. The type isn't among them, as it is
    // needed to create the right class before Serialize can be called.
    CmdShell alone(&owner);
    LoadBytes(Golden().Text(L"").Text(L"Open").Text(L"f").Text(L"").Int(1).Int(1).bytes,
              [&](CArchive& ar) { alone.Serialize(ar); });
    EXPECT_EQ(alone.mode, 1);
}

TEST(ActionArchive, MalformedRecordsEndInArchiveExceptions)
{
    // The cause tells two kinds of damage apart: badIndex for a number that can't be valid, such
    // as a negative count or an unknown type, and endOfFile for a record that stops too early. A
    // count of 1000 is not refused as such; the read fails when no first command is found.
    const struct {
        Golden bytes;
        int cause;
        const char* reason;
    } cases[] = {
        {DefaultActionHead().Int(1).Int(26).Text(L""), CArchiveException::badIndex, "unknown command type 26"},
        {DefaultActionHead().Int(1).Int(0).Text(L""), CArchiveException::badIndex, "type 0 is never stored"},
        {DefaultActionHead().Int(-1), CArchiveException::badIndex, "negative command count"},
        {DefaultActionHead().Int(1000), CArchiveException::endOfFile, "more commands than bytes"},
        {DefaultActionHead().Int(0).Int(-5), CArchiveException::badIndex, "negative variable count"},
        {DefaultActionHead().Int(1).Int(6).Text(L"").Text(L"").Text(L"").Int(-1).Int(0), CArchiveException::badIndex,
         "negative choice count"},
        {DefaultActionHead().Int(0).Int(1).Text(L"v").Int(100), CArchiveException::endOfFile, "variable cut short"},
        {Golden().Int(0).Text(L"m"), CArchiveException::endOfFile, "record cut short"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        try {
            ReadOneAction(c.bytes.bytes, ActionArchiveVersion);
            ADD_FAILURE() << "read without an exception";
        } catch (const CArchiveException& e) {
            EXPECT_EQ(e.m_cause, c.cause);
            // The file name is required to be empty for badIndex. For the end-of-file rows the
            // test makes no statement about it.
            if (c.cause == CArchiveException::badIndex) {
                EXPECT_TRUE(e.m_strFileName.IsEmpty());
            }
        }
    }
}

TEST(ActionArchive, ReadsUntaggedStringsOfOldArchives)
{
    Golden g;
    // A version 1 record with one-byte strings: activation, three texts, menu id, two patterns,
    // state id, check-out kind and two empty counts.
    g.Int(1).AnsiText("menu").AnsiText("name").AnsiText("").Int(102).AnsiText("").AnsiText("").Int(0).Int(0).Int(0).Int(0);
    // The version test above reads tagged strings at version 1 as well. The form of a string
    // therefore follows from its own bytes and not from the version of the archive.
    std::unique_ptr<Action> read = ReadOneAction(g.bytes, 1);
    EXPECT_TRUE(Same(read->GetMenuText(), L"menu"));
    EXPECT_TRUE(Same(read->GetName(), L"name"));
    EXPECT_EQ(read->GetMenuId(), 102);
}

TEST(Variable, NewVariableRoundTrips)
{
    Variable fresh;
    EXPECT_EQ(fresh.GetType(), Variable::NoType);
    const Bytes bytes = StoreBytes([&](CArchive& ar) { fresh.Serialize(ar); });
    // A new variable stores its type as 119, the value of NoType, between an empty name and empty
    // value and extra texts.
    EXPECT_EQ(bytes, Golden().Text(L"").Int(119).Text(L"").Text(L"").bytes);
    // The target is given another type and name first, so the checks below can tell that reading
    // replaces them.
    Variable read;
    read.SetType(100);
    read.SetName(L"x");
    LoadBytes(bytes, [&](CArchive& ar) { read.Serialize(ar); });
    EXPECT_EQ(read.GetType(), 119);
    EXPECT_TRUE(read.GetName().IsEmpty());
}

namespace {

// A command whose execution the test supplies.
class ScriptedCmd : public Cmd {
public:
    // The log is a borrowed pointer that has to outlive the command's use of it. An empty function
    // is allowed and makes Execute return true.
    ScriptedCmd(int type, Action* owner, std::function<bool(ActionData&)> run, std::vector<std::string>* log,
                std::string name)
        : Cmd(type, owner), m_run(std::move(run)), m_log(log), m_tag(std::move(name))
    {
    }
    bool Execute(ActionData& data) override
    {
        // The tag is logged before the supplied function runs, so the log gives the order in which
        // commands started, whatever they then do to the cursor.
        m_log->push_back(m_tag);
        return m_run ? m_run(data) : true;
    }
    // Resets go to the same log as executions, with a prefix. That lets a test see that all resets
    // come before the first execution.
    void Reset() override { m_log->push_back("reset " + m_tag); }

private:
    std::function<bool(ActionData&)> m_run;
    std::vector<std::string>* m_log;
    std::string m_tag;
};

struct RunFixture : ::testing::Test {
    // Returns the position of the new command, which another scripted command can store in the
    // cursor as a jump target. The command writes to the fixture's log.
    POSITION Add(int type, const std::string& tag, std::function<bool(ActionData&)> run = nullptr)
    {
        return action.commands.AddTail(std::unique_ptr<Cmd>(new ScriptedCmd(type, &action, std::move(run), &log, tag)));
    }

    Action action;
    ActionData data;
    // GoogleTest builds a new fixture for each test, so the log, the action and the run data start
    // out fresh.
    std::vector<std::string> log;
};

}  // namespace

TEST_F(RunFixture, EmptyActionRuns)
{
    EXPECT_TRUE(action.Run(data));
    // Run enters the action into the run data itself, even when there is no command to execute.
    // Scripted commands reach the action through this pointer.
    EXPECT_EQ(data.action, &action);
}

TEST_F(RunFixture, ResetsEveryCommandThenExecutesInOrderIgnoringResults)
{
    // This command returns false, yet "b" still runs and Run returns true. Command results don't
    // stop a run; the cursor does.
    Add(CmdLabelType, "a", [](ActionData&) { return false; });
    Add(CmdLabelType, "b");
    EXPECT_TRUE(action.Run(data));
    EXPECT_EQ(log, (std::vector<std::string>{"reset a", "reset b", "a", "b"}));
    // The cursor has moved past the last command, and null marks the end of the run.
    EXPECT_EQ(data.cursor, nullptr);
}

TEST_F(RunFixture, CommandsSteerTheCursor)
{
    // "loop" sends the cursor back to "body" twice; "stop" ends the run before "never".
    int rounds = 0;
    // The position is kept so that "loop" can go back to it. It stays valid because the list isn't
    // changed during the run.
    const POSITION body = Add(CmdLabelType, "body");
    Add(CmdJumpType, "loop", [&](ActionData& d) {
        EXPECT_NE(d.cursor, nullptr) << "the cursor already stands after the executing command";
        // The first and second pass set the cursor back, and the third leaves it alone. "body" and
        // "loop" thus run three times each before "stop" is reached.
        if (++rounds < 3)
            d.cursor = body;
        return true;
    });
    // The null cursor is what keeps "never" from running. Run goes on to return true, so a caller
    // has to look at the cancel flag to learn of the cancellation.
    Add(CmdCancelType, "stop", [](ActionData& d) {
        d.action->cancel = true;
        d.cursor = nullptr;
        return true;
    });
    Add(CmdLabelType, "never");
    EXPECT_TRUE(action.Run(data));
    // Each command is reset once at the start. Jumping back doesn't reset it again, so state it
    // has gathered survives from round to round.
    EXPECT_EQ(log, (std::vector<std::string>{"reset body", "reset loop", "reset stop", "reset never", "body", "loop",
                                             "body", "loop", "body", "loop", "stop"}));
    EXPECT_TRUE(action.cancel) << "the cancel result stays for the runner to read";
}

TEST_F(RunFixture, BlockCheck)
{
    // Type 4 opens a block and type 5 closes one. The counts in the message are those at the point
    // where the walk stopped: 5, 4 gives 0 and 1 although a start follows, and 4, 5, 5, 4 stops at
    // the second end with 1 and 2. For 4, 4, 5 the walk reaches the end and finds 2 and 1.
    const struct {
        std::vector<int> types;
        bool runs;
        const wchar_t* message;
        const char* reason;
    } cases[] = {
        {{5, 4}, false, L"Mismatch error.\n There are 0 start blocks and 1 end blocks in this action.",
         "an end before its start stops the walk at once"},
        {{4, 4, 5}, false, L"Mismatch error.\n There are 2 start blocks and 1 end blocks in this action.",
         "one start without its end"},
        {{4, 2, 5, 4, 5}, true, nullptr, "balanced blocks"},
        {{20, 20}, true, nullptr, "configuration loops are not checked"},
        {{4, 5, 5, 4}, false, L"Mismatch error.\n There are 1 start blocks and 2 end blocks in this action.",
         "equal totals but an end comes first"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        // Each case gets its own action and log, so no commands or cancel result carry over from
        // the case before.
        Action checked;
        std::vector<std::string> ran;
        for (int type : c.types)
            checked.commands.AddTail(std::unique_ptr<Cmd>(new ScriptedCmd(type, &checked, nullptr, &ran, "x")));
        MessageBoxAnswers answers;
        // An answer is prepared just for the cases that expect a box. The number of boxes shown is
        // compared further down.
        if (c.message)
            answers.Answer(IDOK);
        // An invented handle that is merely compared: the message box must get the parent window
        // from the run data as its owner.
        data.parentWindow = reinterpret_cast<HWND>(0x1234);
        EXPECT_EQ(checked.Run(data), c.runs);
        EXPECT_EQ(ran.empty(), !c.runs) << "nothing is reset or run after a failed check";
        ASSERT_EQ(answers.Shown().size(), c.message ? 1u : 0u);
        if (c.message) {
            const ShownMessageBox& box = answers.Shown()[0];
            EXPECT_EQ(box.text, c.message);
            EXPECT_EQ(box.caption, L"Vell");
            EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONWARNING));
            EXPECT_EQ(box.owner, data.parentWindow);
            // A failed block check makes Run return false but leaves cancel unset, so a caller can
            // tell it from a run that a command cancelled.
            EXPECT_FALSE(checked.cancel);
        }
    }
}

// A translated block message whose placeholders are in other places, or of other kinds, fills what it can and
// reads nothing that is not there: the string file's text is never a printf format.
TEST_F(RunFixture, BlockMessageFromAStringFileIsNoFormat)
{
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test processes that run at the same time out of each other's folders.
    const std::wstring folder = std::wstring(temp) + L"dv-block-text-" + std::to_wstring(GetCurrentProcessId());
    // A folder left by an earlier run is accepted too, since the file in it is written anew with
    // CREATE_ALWAYS.
    ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    ASSERT_TRUE(CreateDirectoryW((folder + L"\\XX").c_str(), nullptr) || GetLastError() == ERROR_ALREADY_EXISTS);
    const std::wstring file = folder + L"\\XX\\Vell.lex";
    // Entry 157 replaces the block message. It has more placeholders than the two counts can fill,
    // a %n and a %x that take no count, and an escaped percent sign.
    const std::string text = "[TS]\r\n157=%s%n ends %d of %d %x %s%%\r\n";
    HANDLE written = CreateFileW(file.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(written, INVALID_HANDLE_VALUE);
    DWORD done = 0;
    WriteFile(written, text.data(), static_cast<DWORD>(text.size()), &done, nullptr);
    // The handle was opened without sharing, so it has to be closed before the string file can be
    // opened for reading.
    CloseHandle(written);
    // The third argument names the subfolder XX that was created above, and the fourth is its
    // parent folder with a closing backslash.
    gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"XX", (folder + L"\\").c_str(), nullptr);
    gvPushDefaultFile(L"Vell");

    Action checked;
    std::vector<std::string> ran;
    // Two starts and one end, so the counts to be filled in are 2 and 1.
    for (int type : {4, 4, 5})
        checked.commands.AddTail(std::unique_ptr<Cmd>(new ScriptedCmd(type, &checked, nullptr, &ran, "x")));
    MessageBoxAnswers answers;
    answers.Answer(IDOK);
    EXPECT_FALSE(checked.Run(data));
    // The string settings are global to the process. They are put back before the asserts below,
    // which could leave the test early and hand the test language on to later tests.
    gvPopDefaultFile();
    gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", L"GB", nullptr, nullptr);
    // The file goes first, then the inner and the outer folder, because RemoveDirectoryW removes
    // only empty folders.
    DeleteFileW(file.c_str());
    RemoveDirectoryW((folder + L"\\XX").c_str());
    RemoveDirectoryW(folder.c_str());

    ASSERT_EQ(answers.Shown().size(), 1u);
    // The first %s takes the 2 and the first %d the 1. The second %d and the last %s have no count
    // left and become empty, which leaves two blanks after "of". %n and %x stay as they are, and
    // %% becomes a single percent sign.
    EXPECT_EQ(answers.Shown()[0].text, L"2%n ends 1 of  %x %") << "the counts fill the first two placeholders";
}

TEST(StateActionData, WiresItsOwnListsForOneFile)
{
    // The numbers are all different, so a mix-up shows: 42 is the file's id, 7 its folder and 3
    // its state.
    StateActionData state(nullptr, reinterpret_cast<HWND>(0x10), L"C:\\Vault\\Parts\\gear.prt", 42, 7, 3);
    EXPECT_TRUE(Same(state.fileName, L"gear.prt"));
    EXPECT_EQ(state.stateId, 3);
    // The run data points at lists inside the same object. The StateActionData therefore has to
    // live for as long as anything uses its data member.
    EXPECT_EQ(state.data.names, &state.names);
    // Each position marks the one entry of its own list. Commands can then work on this file
    // through the same lists and positions that a run over several files would use.
    EXPECT_TRUE(Same(state.names.GetAt(state.data.namesPosition), L"gear.prt"));
    EXPECT_EQ(state.ids.GetAt(state.data.idsPosition), 42);
    EXPECT_FALSE(state.flags.GetAt(state.data.flagsPosition));
    EXPECT_EQ(state.parents.GetAt(state.data.parentsPosition), 7);
    EXPECT_EQ(state.data.folderId, 7);
    EXPECT_EQ(state.data.fileCounter, 0);
    EXPECT_EQ(state.data.cursor, nullptr);
    // A path without a backslash is taken whole as the file name.
    EXPECT_TRUE(Same(StateActionData(nullptr, nullptr, L"plain.prt", 1, 2, 3).fileName, L"plain.prt"));
}

TEST(VaultReferences, CommandsAndRunContextsHoldOneReference)
{
    // The fake vault starts with one reference, its own, so each number below is one more than the
    // number of holders.
    FakeDictionaryVault vault;
    FakeDictionaryVault other;
    {
        Action action;
        CmdCopyFile command(&action);
        command.SetVault(&vault);
        command.SetVault(&vault);
        EXPECT_EQ(vault.references, 2u) << "the same vault again takes no second reference";
        command.SetVault(&other);
        EXPECT_EQ(vault.references, 1u);
        // Changing the vault releases the old one and takes a reference to the new one: the first
        // goes from 2 to 1, the second from 1 to 2.
        EXPECT_EQ(other.references, 2u);

        ActionData data;
        data.SetVault(&vault);
        StateActionData state(&vault, nullptr, L"a\\b.prt", 1, 2, 3);
        // The run data and the state object add one reference each to the remaining one. The state
        // counts once, although it contains run data of its own.
        EXPECT_EQ(vault.references, 3u);
    }
    EXPECT_EQ(vault.references, 1u) << "released by the destructors";
    EXPECT_EQ(other.references, 1u);
}

// The list class the model keeps its actions, commands and variables in: splicing moves nodes, both links kept.
TEST(CList, SpliceMovesEveryNodeToTheTail)
{
    // Walks the list by its next links and again by its previous links. A splice that mended one
    // direction only would make the two results differ, and the count is compared with the nodes
    // really found.
    const auto walk = [](CList<int>& list) {
        std::vector<int> forward, backward;
        for (POSITION position = list.GetHeadPosition(); position;)
            forward.push_back(list.GetNext(position));
        for (POSITION position = list.GetTailPosition(); position;)
            backward.insert(backward.begin(), list.GetPrev(position));
        EXPECT_EQ(forward, backward);
        EXPECT_EQ(list.GetCount(), static_cast<int>(forward.size()));
        return forward;
    };
    CList<int> list, other, empty;
    other.AddTail(3);
    other.AddTail(4);
    list.Splice(other);
    EXPECT_EQ(walk(list), (std::vector<int>{3, 4})) << "into an empty list";
    EXPECT_TRUE(other.IsEmpty());
    other.AddTail(5);
    list.Splice(other);
    // Splicing in an empty list must change nothing, in particular not the tail that the next
    // AddTail builds on.
    list.Splice(empty);
    EXPECT_EQ(walk(list), (std::vector<int>{3, 4, 5}));
    // Splice takes the nodes away from the source, which must not keep a head, tail or count that
    // refers to them.
    EXPECT_TRUE(walk(other).empty());
    other.AddTail(6);
    EXPECT_EQ(walk(other), (std::vector<int>{6})) << "the emptied list is usable again";
}

// The nodes live in blocks: across many blocks, removals, reuse of the freed room and a splice, every element
// is kept in order and destroyed exactly once.
TEST(CList, NodesInBlocksKeepOrderAndOwnership)
{
    int alive = 0;
    // Counts its living objects through a reference to the test's counter. An element destroyed
    // twice or not at all leaves a wrong total.
    struct Counted {
        explicit Counted(int& alive) : alive(alive) { ++alive; }
        ~Counted() { --alive; }
        int& alive;
    };
    using Element = std::pair<int, std::unique_ptr<Counted>>;
    // Takes just the numbers out of the elements, by reference, because an element holding a
    // unique_ptr can be moved but not copied. Both directions are compared here too.
    const auto values = [](CList<Element>& list) {
        std::vector<int> forward, backward;
        for (POSITION position = list.GetHeadPosition(); position;)
            forward.push_back(list.GetNext(position).first);
        for (POSITION position = list.GetTailPosition(); position;)
            backward.insert(backward.begin(), list.GetPrev(position).first);
        EXPECT_EQ(forward, backward);
        EXPECT_EQ(list.GetCount(), static_cast<int>(forward.size()));
        return forward;
    };
    {
        // The lists live in an inner block, so that their destructors have run when the counter is
        // checked for the last time.
        CList<Element> list, other;
        std::vector<int> expected;
        for (int i = 0; i < 25; ++i) {
            list.AddTail(Element(i, std::make_unique<Counted>(alive)));
            expected.push_back(i);
        }
        // Every third element out, then new ones in the freed room, at both ends.
        for (POSITION position = list.GetHeadPosition(); position;) {
            // The position is saved before GetNext moves on. Removing the saved node afterwards
            // doesn't harm the loop, which already stands on the next one.
            const POSITION at = position;
            if (list.GetNext(position).first % 3 == 0)
                list.RemoveAt(at);
        }
        expected.erase(std::remove_if(expected.begin(), expected.end(), [](int i) { return i % 3 == 0; }),
                       expected.end());
        // The multiples of three from 0 to 24 are nine numbers, and 25 - 9 = 16 elements remain.
        EXPECT_EQ(alive, 16);
        // Five rounds add ten elements, half at each end, and bring the total to 26. The vector is
        // changed in the same way, with the newest number in front and the newest negative one at
        // the back.
        for (int i = 100; i < 105; ++i) {
            list.AddHead(Element(i, std::make_unique<Counted>(alive)));
            expected.insert(expected.begin(), i);
            list.AddTail(Element(-i, std::make_unique<Counted>(alive)));
            expected.push_back(-i);
        }
        EXPECT_EQ(values(list), expected);
        EXPECT_EQ(alive, 26);

        // Splice a list with room of its own left free; the room goes on serving the receiving list.
        for (int i = 200; i < 213; ++i)
            other.AddTail(Element(i, std::make_unique<Counted>(alive)));
        // Taking out 200 and 212 leaves eleven elements, 201 to 211, and gives the list freed
        // nodes at both of its ends before the splice.
        other.RemoveAt(other.GetHeadPosition());
        other.RemoveAt(other.GetTailPosition());
        list.Splice(other);
        for (int i = 201; i < 212; ++i)
            expected.push_back(i);
        // These additions come after the splice, when the list holds nodes from both sources along
        // with their free room.
        for (int i = 300; i < 320; ++i) {
            list.AddTail(Element(i, std::make_unique<Counted>(alive)));
            expected.push_back(i);
        }
        EXPECT_EQ(values(list), expected);
        // 26 elements, plus the eleven spliced in, plus twenty new ones.
        EXPECT_EQ(alive, 57);
        EXPECT_TRUE(values(other).empty());

        // Emptied one by one, the list is usable again.
        while (!list.IsEmpty())
            list.RemoveHead();
        // Removing an element has to destroy it at once. Objects kept alive in freed nodes would
        // still be counted here.
        EXPECT_EQ(alive, 0);
        list.AddTail(Element(7, std::make_unique<Counted>(alive)));
        EXPECT_EQ(values(list), std::vector<int>{7});
        // Leaves one element in each list for the destructors, including the list whose nodes were
        // spliced away earlier.
        other.AddTail(Element(8, std::make_unique<Counted>(alive)));
    }
    EXPECT_EQ(alive, 0) << "the destructors destroy what is left";
}
