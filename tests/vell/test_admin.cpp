// The administration's logic: the ids, insertion, removal and purge of the actions dialog; the action editor's
// rows, moves, contiguity, OK checks and its cancel; the command picker's names, the commands' edits without a
// dialog; the variables editor's checks and types; the variable box's choice.
#include <gtest/gtest.h>
#include <algorithm>
#include <string>
#include <vector>
#include "admin/ActionAdministration.h"
#include "admin/ActionEditSession.h"
#include "admin/ActionLabelNames.h"
#include "admin/SelectableCommands.h"
#include "admin/VariableChoice.h"
#include "admin/VariableRows.h"
#include "commands/CmdSetVar.h"
#include "MessageBoxAnswers.h"

namespace {

// Tests the logic behind the administration dialogs directly, with no dialog open; where a check
// shows a message box, MessageBoxAnswers supplies the answer and records what was shown. Small
// helpers build actions with known names or numbered labels and turn lists into plain strings, so
// an expected order can be written as one literal. The action tests keep two orders apart: the
// rows as a dialog shows them and the stored list beneath. The two differ while a removal is only
// marked or an edit is not yet committed.
std::unique_ptr<Action> Named(const std::wstring& name)
{
    std::unique_ptr<Action> action(new Action);
    action->SetName(name.c_str());
    return action;
}

// Walks the stored list, so actions that are marked as removed but not yet purged are included.
// GetNext moves the position on and sets it to null after the last one, which ends the loop.
std::vector<std::wstring> ListNames(ActionList& list)
{
    std::vector<std::wstring> names;
    for (POSITION position = list.GetHeadPosition(); position;)
        names.push_back(list.GetNext(position)->GetName().GetString());
    return names;
}

// Reads only what the dialog would show, so marked actions are absent. Comparing this with
// ListNames tells marking from deleting.
std::vector<std::wstring> RowNames(const ActionAdministration& rows)
{
    std::vector<std::wstring> names;
    for (const Action* action : rows.Rows())
        names.push_back(action->GetName().GetString());
    return names;
}

void Fill(ActionList& list, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        list.AddTail(Named(name));
}

}  // namespace

TEST(ActionAdministration, IdsInsertionRemovalAndPurge)
{
    ActionList list;
    Fill(list, {L"a", L"b", L"c", L"d", L"e"});
    ActionAdministration rows(list);
    // NewAction raises the counter before using it, so 101 leads to 102 as the first id.
    EXPECT_EQ(rows.menuIdCounter, 101);
    std::unique_ptr<Action> first = rows.NewAction();
    EXPECT_EQ(first->GetMenuId(), 102);
    EXPECT_TRUE(first->modified);
    { std::unique_ptr<Action> cancelled = rows.NewAction(); }  // an Add that was cancelled keeps its id used
    first->SetName(L"new");
    // Five rows are there already, at 0 to 4, so the appended one gets index 5.
    EXPECT_EQ(rows.Insert(-1, std::move(first)), 5) << "no selection: at the end";
    // The cancelled action took 103, so this one gets 104. Ids are not handed back when an action
    // is dropped.
    EXPECT_EQ(rows.NewAction()->GetMenuId(), 104);

    // Both indexes refer to the rows as they were before the call: 3 is d and 1 is b. Removing one
    // must not shift the meaning of the other.
    rows.Remove({3, 1});
    EXPECT_EQ(RowNames(rows), (std::vector<std::wstring>{L"a", L"c", L"e", L"new"}));
    EXPECT_EQ(list.GetCount(), 6) << "marked, still listed";
    std::unique_ptr<Action> second = rows.NewAction();
    second->SetName(L"after c");
    // The selected row 1 is c, so the new row gets index 2. In the list it stands directly behind
    // c and before d, which is marked and therefore has no row.
    EXPECT_EQ(rows.Insert(1, std::move(second)), 2);
    EXPECT_EQ(RowNames(rows), (std::vector<std::wstring>{L"a", L"c", L"after c", L"e", L"new"}));
    EXPECT_EQ(ListNames(list), (std::vector<std::wstring>{L"a", L"b", L"c", L"after c", L"d", L"e", L"new"}))
        << "the new action follows the action of the selected row";
    // The result follows the order of the indexes given, so element 0 belongs to row 2.
    EXPECT_EQ(rows.ActionsOf({2, 0})[0]->GetName(), L"after c");

    // The list shrinks from seven to five: only now are b and d taken out of it.
    rows.PurgeDeleted();
    EXPECT_EQ(ListNames(list), (std::vector<std::wstring>{L"a", L"c", L"after c", L"e", L"new"}));
}

// The order of the indexes doesn't matter: 4, 2, 3 covers 2 to 4 without a gap. In 0, 1, 3 the 2
// is missing, and an empty selection doesn't count as a block.
TEST(IsSelectionContiguous, Rule)
{
    const struct {
        std::vector<int> selected;
        bool contiguous;
    } cases[] = {{{}, false}, {{3}, true}, {{1, 2}, true}, {{1, 3}, false}, {{4, 2, 3}, true}, {{0, 1, 3}, false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsSelectionContiguous(c.selected), c.contiguous) << ::testing::PrintToString(c.selected);
}

namespace {

// An action whose commands are labels named by their index, for the rows' order.
std::unique_ptr<Action> ActionWithLabels(int count)
{
    std::unique_ptr<Action> action = Named(L"labels");
    for (int i = 0; i < count; ++i) {
        std::unique_ptr<Cmd> label = CreateCmd(CmdLabelType, action.get());
        label->SetContent(std::to_wstring(i).c_str());
        // The list takes over ownership of the label, which was created with a plain pointer to
        // the action that holds it.
        action->commands.AddTail(std::move(label));
    }
    return action;
}

// Each label's text is a single character in these tests, so the joined string shows the order
// without separators.
std::wstring Order(const std::vector<Cmd*>& rows)
{
    std::wstring order;
    for (const Cmd* row : rows)
        order += row->GetContent().GetString();
    return order;
}

// Reads the action's own list, not the session's rows, and so includes commands that are marked as
// removed.
std::wstring Order(Action& action)
{
    std::wstring order;
    for (POSITION position = action.commands.GetHeadPosition(); position;)
        order += action.commands.GetNext(position)->GetContent().GetString();
    return order;
}

}  // namespace

// A block moves by letting one neighbour jump over it. Moving rows 2 and 3 of 01234 up puts the 1
// behind them, which gives 02314 and the new selection 1, 2. At either end nothing moves and the
// selection comes back unchanged, even for a block such as 3, 4 that could otherwise be squeezed
// together.
TEST(ActionEditSession, MovesKeepTheBlockTogether)
{
    const struct {
        std::vector<int> selected;
        int direction;
        const wchar_t* order;
        std::vector<int> after;
    } cases[] = {
        {{2, 3}, -1, L"02314", {1, 2}},
        {{2, 3}, +1, L"01423", {3, 4}},
        {{0}, -1, L"01234", {0}},
        {{4}, +1, L"01234", {4}},
        {{3, 4}, +1, L"01234", {3, 4}},
        {{}, -1, L"01234", {}},
    };
    for (const auto& c : cases) {
        // Each case needs a new action, so that the moves of one case can't affect the starting
        // order of the next.
        std::unique_ptr<Action> action = ActionWithLabels(5);
        ActionEditSession session(*action, false);
        EXPECT_EQ(session.MoveSelection(c.selected, c.direction), c.after);
        EXPECT_EQ(Order(session.Rows()), c.order) << ::testing::PrintToString(c.selected) << c.direction;
    }
}

TEST(ActionEditSession, RowsLabelsAndCommit)
{
    std::unique_ptr<Action> action = ActionWithLabels(3);
    action->commands.GetTail()->SetContent(L"0");  // a second label named 0
    ActionEditSession session(*action, false);
    // This list is shared by the whole program and not held by the session. Opening the session
    // filled it with the labels of the action, duplicates included.
    EXPECT_EQ(ActionLabelNames, (std::vector<CString>{L"0", L"1", L"0"}));
    std::unique_ptr<Cmd> added = CreateCmd(CmdLabelType, action.get());
    added->SetContent(L"x");
    EXPECT_EQ(session.Insert(0, std::move(added)), 1) << "after the first selected row";
    std::unique_ptr<Cmd> last = CreateCmd(CmdLabelType, action.get());
    last->SetContent(L"y");
    EXPECT_EQ(session.Insert(-1, std::move(last)), 4) << "no selection: at the end";
    // Traced through the two insertions: 010 becomes 0x10 and then 0x10y.
    EXPECT_EQ(Order(session.Rows()), L"0x10y");
    // Row 3 is the second label named 0. Only one 0 leaves the shared names, so the label that
    // remains is still known. Insert has added neither x nor y to them.
    session.Remove({3});
    EXPECT_EQ(ActionLabelNames, (std::vector<CString>{L"1", L"0"})) << "one occurrence goes";
    EXPECT_EQ(Order(*action), L"010") << "the action's list changes only at OK";

    ActionFields fields;
    fields.name = L"Deploy";
    fields.menuCommand = true;
    fields.menuText = L"Tools\\Deploy";
    fields.add = true;
    ASSERT_TRUE(session.Commit(nullptr, fields));
    // Commit takes the rows' order into the action: the inserted labels appear and the removed 0
    // is gone.
    EXPECT_EQ(Order(*action), L"0x1y");
    // Each checked field contributes one flag, and the flags are combined into a single value.
    EXPECT_EQ(action->GetActivation(), ActivateByMenuCommand | ActivateOnAdd);
    EXPECT_EQ(action->GetMenuText(), L"Tools\\Deploy");
}

// One action runs through all the cases, so each starts from what the previous one stored. The
// second case shows the order of the checks: the name is stored before the missing menu text is
// found, so a refused OK can still have changed the action. The third shows that a menu text is
// stored only when the menu command is chosen.
TEST(ActionEditSession, OkChecksAndWhatTheyStore)
{
    std::unique_ptr<Action> action = Named(L"old");
    action->SetMenuText(L"kept");
    action->SetActivation(ActivateByMenuCommand);
    const struct {
        const wchar_t* name;
        bool menuCommand;
        const wchar_t* menuText;
        const wchar_t* message;  // null: accepted
        const wchar_t* storedName;
        const wchar_t* storedMenuText;
    } cases[] = {
        {L"", false, L"", L"Name is missing", L"old", L"kept"},
        {L"Deploy", true, L"", L"Menu command is missing", L"Deploy", L"kept"},
        {L"Deploy", false, L"ignored", nullptr, L"Deploy", L"kept"},
        {L"Deploy", true, L"menu", nullptr, L"Deploy", L"menu"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.menuText);
        ActionEditSession session(*action, false);
        ActionFields fields;
        fields.name = c.name;
        fields.description = L"d";
        fields.menuCommand = c.menuCommand;
        fields.menuText = c.menuText;
        fields.checkOut = true;
        MessageBoxAnswers boxes;
        // An answer is prepared only where a message is expected.
        if (c.message)
            boxes.Answer(IDOK);
        EXPECT_EQ(session.Commit(nullptr, fields), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, c.message);
            EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
            EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_ICONEXCLAMATION));
        } else {
            // The activation is compared only after an accepted OK.
            EXPECT_EQ(action->GetActivation(), (c.menuCommand ? ActivateByMenuCommand : 0) | ActivateOnCheckOut);
        }
        EXPECT_EQ(action->GetName(), c.storedName);
        EXPECT_EQ(action->GetMenuText(), c.storedMenuText);
    }
}

TEST(ActionEditSession, CancelClearsItsMarksAndDropsWhatItAdded)
{
    std::unique_ptr<Action> action = ActionWithLabels(3);
    {
        // The inner block ends the session without a Commit, and its destructor is what carries
        // out the cancel.
        ActionEditSession cancelled(*action, false);
        cancelled.Remove({1});
        cancelled.Insert(-1, CreateCmd(CmdCancelType, action.get()));
        // Three rows less the removed one plus the added one make three again. Row 1 is now the
        // label 2, which has no mark.
        EXPECT_TRUE(cancelled.Rows().size() == 3 && !cancelled.Rows()[1]->IsRemoved());
        int marked = 0;
        for (POSITION position = action->commands.GetHeadPosition(); position;)
            marked += action->commands.GetNext(position)->IsRemoved() ? 1 : 0;
        // The mark sits on the command in the action's own list, which is why a cancel has to
        // clear it there.
        EXPECT_EQ(marked, 1);
    }
    for (POSITION position = action->commands.GetHeadPosition(); position;)
        EXPECT_FALSE(action->commands.GetNext(position)->IsRemoved()) << "no mark is left";
    ActionEditSession again(*action, false);
    EXPECT_EQ(Order(again.Rows()), L"012") << "listed again, without the cancelled addition";
    ActionFields fields;
    fields.name = L"labels";
    // A mark left over from the cancelled session would make this OK destroy a command that the
    // rows still show.
    ASSERT_TRUE(again.Commit(nullptr, fields));
    EXPECT_EQ(Order(*action), L"012") << "OK destroys no command still shown in a row";
}

TEST(ActionEditSession, NewAndExistingActionsOpen)
{
    std::unique_ptr<Action> stored = ActionWithLabels(2);
    // Whether an action counts as new is decided by the second constructor argument, not by an
    // empty name, so the stored fields must still appear.
    stored->SetName(L"");  // a stored action without a name
    stored->SetDescription(L"d");
    stored->SetMenuText(L"m");
    stored->SetActivation(ActivateByMenuCommand | ActivateOnStateChange);
    ActionEditSession existing(*stored, false);
    const ActionFields fields = existing.FieldsAtOpening();
    EXPECT_EQ(fields.description, L"d");
    EXPECT_EQ(fields.menuText, L"m");
    EXPECT_TRUE(fields.menuCommand && fields.stateChange && !fields.checkOut && !fields.add);
    EXPECT_EQ(existing.Rows().size(), 2u) << "its commands are listed";

    std::unique_ptr<Action> fresh(new Action);
    fresh->SetMenuText(L"m");
    ActionEditSession added(*fresh, true);
    const ActionFields empty = added.FieldsAtOpening();
    // The text set above is not offered, because an action opened as new starts with empty fields.
    EXPECT_TRUE(empty.name.IsEmpty() && empty.menuText.IsEmpty() && !empty.menuCommand);
}

TEST(SelectableCommands, TwentyFiveNamesSorted)
{
    const std::vector<SelectableCommand> entries = SelectableCommands();
    ASSERT_EQ(entries.size(), 25u);
    // Indexed by command type from 0 to 25. The call to at() throws for a type outside this range,
    // which fails the test instead of writing past the end.
    std::vector<bool> seen(26, false);
    for (size_t i = 0; i < entries.size(); ++i) {
        // Only the name is needed, so the command is created without an action.
        EXPECT_EQ(entries[i].name, CreateCmd(entries[i].type, nullptr)->GetName());
        seen.at(entries[i].type) = true;
        if (i > 0) {
            // Compared without regard to letter case, as a user expects of a sorted list. Equal
            // names would be accepted.
            EXPECT_LE(lstrcmpiW(entries[i - 1].name, entries[i].name), 0);
        }
    }
    // With 25 entries, 25 different types seen means that no type is listed twice.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), true), 25);
    EXPECT_EQ(entries.front().name, L"Cancel Velmar Command");
}

// The block commands replace whatever content they had with their fixed text. The cancel command
// switches between two texts, but only the exact upper-case TRUE turns into FALSE; an empty text
// or a lower-case true becomes TRUE.
TEST(CmdEdit, CommandsWithoutParametersEditWithoutADialog)
{
    Action action;
    const struct {
        int type;
        const wchar_t* before;
        const wchar_t* after;
    } cases[] = {
        {CmdAllDocumentsType, L"", L"Block START"}, {CmdAllConfigsType, L"x", L"Block START"},
        {CmdEndAllDocumentsType, L"", L"Block END"}, {CmdEndAllConfigsType, L"", L"Block END"},
        {CmdCancelType, L"", L"TRUE"},           {CmdCancelType, L"TRUE", L"FALSE"},
        {CmdCancelType, L"FALSE", L"TRUE"},      {CmdCancelType, L"true", L"TRUE"},
    };
    for (const auto& c : cases) {
        std::unique_ptr<Cmd> command = CreateCmd(c.type, &action);
        command->SetContent(c.before);
        EXPECT_TRUE(command->Edit(nullptr));
        EXPECT_EQ(command->GetContent(), c.after) << c.type << " from " << c.before;
    }
}

TEST(CmdSetVar, TypeTexts)
{
    Action action;
    CmdSetVar command(&action);
    EXPECT_EQ(command.typeTexts.size(), 20u);
    EXPECT_EQ(command.typeTexts.count(Variable::NoType), 0u);
    EXPECT_EQ(command.typeTexts.at(Variable::StaticString), L"Static string");
    EXPECT_EQ(command.typeTexts.at(Variable::CurrentFolderPath), L"Path to current folder");
    EXPECT_EQ(command.typeTexts.at(Variable::VaultName), L"Name of current vault");
    // Goes through the numeric range from the first type to the last, so a type added in between
    // without a text would be noticed. NoType is excepted, should it fall within the range.
    for (int type = Variable::StaticString; type <= Variable::VaultName; ++type)
        EXPECT_EQ(command.typeTexts.count(type), type == Variable::NoType ? 0u : 1u) << type;
}

// Names are compared without regard to letter case, with each other and with the standard
// variables, and the message quotes the name as it was typed. The list is replaced only after
// every check has passed. The accepted case therefore has to come last, as it removes the variable
// that the refused cases expect to find unchanged.
TEST(StoreVariables, ChecksThenReplaces)
{
    VariableList variables;
    variables.AddTail(std::unique_ptr<Variable>(new Variable));
    variables.GetHead()->SetName(L"before");
    const struct {
        std::vector<const wchar_t*> names;
        const wchar_t* message;  // null: stored
    } cases[] = {
        {{L"Count", L"count"}, L"The variable name 'count' already exists, please rename it."},
        {{L"a", L"currentconfig"}, L"The variable name 'currentconfig' already exists as a standard variable, please rename it."},
        {{L"NAMEOFCURRENTVAULT"}, L"The variable name 'NAMEOFCURRENTVAULT' already exists as a standard variable, please rename it."},
        {{L"NameOfSelectedFileX", L"", L"50%s"}, nullptr},
    };
    for (const auto& c : cases) {
        std::vector<VariableRow> rows;
        for (const wchar_t* name : c.names)
            rows.push_back({name, Variable::StaticString, L"v", L"e"});
        MessageBoxAnswers boxes;
        if (c.message)
            boxes.Answer(IDOK);
        EXPECT_EQ(StoreVariables(nullptr, rows, variables, true), c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(boxes.Shown().size(), 1u);
            EXPECT_EQ(boxes.Shown()[0].text, c.message);
            EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_ICONERROR));
            ASSERT_EQ(variables.GetCount(), 1);
            EXPECT_EQ(variables.GetHead()->GetName(), L"before") << "unchanged";
        }
    }
    // The accepted case shows three limits of the checks: a standard name with one letter added is
    // allowed, so is an empty name, and a percent sign is stored as typed.
    ASSERT_EQ(variables.GetCount(), 3);
    EXPECT_EQ(variables.GetTail()->GetName(), L"50%s");
    EXPECT_EQ(variables.GetTail()->GetExtra(), L"e");
    const std::vector<VariableRow> rows = VariableRowsOf(variables);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, L"NameOfSelectedFileX");

    // These two names differ only in letter case and would be refused with the checks on. They
    // replace the three earlier variables and are not added to them.
    std::vector<VariableRow> unchecked{{L"count", 100, L"", L""}, {L"Count", 100, L"", L""}};
    EXPECT_TRUE(StoreVariables(nullptr, unchecked, variables, false)) << "the unchecked store of the variable menu";
    EXPECT_EQ(variables.GetCount(), 2);

    const std::wstring longText(300, L'n');
    // A text of 300 characters is cut to 255, while a shorter one stays as it is.
    EXPECT_EQ(CutToVariableText(longText.c_str()).GetLength(), 255);
    EXPECT_EQ(CutToVariableText(L"short"), L"short");
}

TEST(VariableChoice, EntriesAndTheExactChoice)
{
    Action action;
    const struct {
        const wchar_t* name;
        int type;
    } variables[] = {{L"Length", 100}, {L"Len", 101}, {L"Size", 100}, {L"size", 100}};
    for (const auto& v : variables) {
        std::unique_ptr<Variable> variable(new Variable);
        variable->SetName(v.name);
        variable->SetType(v.type);
        action.variables.AddTail(std::move(variable));
    }
    // Only variables whose type is exactly 100 are listed, in the order of the action, so Len with
    // type 101 is left out.
    const std::vector<CString> plain = VariableEntries(action, 100, 0);
    EXPECT_EQ(plain, (std::vector<CString>{L"Length", L"Size", L"size"}));
    // The last argument 1 wraps each name in percent signs, and the choice below must then match
    // the text with its signs.
    const std::vector<CString> markers = VariableEntries(action, 100, 1);
    EXPECT_EQ(markers, (std::vector<CString>{L"%Length%", L"%Size%", L"%size%"}));
    EXPECT_TRUE(VariableEntries(action, 108, 0).empty());

    const struct {
        const std::vector<CString>* entries;
        const wchar_t* text;
        int chosen;
    } cases[] = {
        {&plain, L"Len", AppendEntry},   // not the first entry beginning with it
        {&plain, L"size", 2},            // letter case counts
        {&plain, L"Size", 1},
        {&plain, L"", 0},
        {&markers, L"%Size%", 1},
        {&markers, L"%Len%", AppendEntry},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseEntry(*c.entries, c.text), c.chosen) << c.text;
    // Empty text picks the first entry if there is one; with no entries there is nothing to pick.
    // Any other text that isn't found asks for an entry to be appended, even to an empty list.
    EXPECT_EQ(ChooseEntry({}, L""), NoEntry);
    EXPECT_EQ(ChooseEntry({}, L"x"), AppendEntry);
}
