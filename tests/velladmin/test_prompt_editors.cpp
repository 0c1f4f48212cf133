// The prompt and label command editors driven headless through their commands' Cmd::Edit: the fields in and out,
// Cancel, the variable picker with its "->", and a label offered to the jump editor through the action editor.
#include <gtest/gtest.h>
#include "admin/ActionLabelNames.h"
#include "admin/AdminIds.h"
#include "admin/CEditActionDlg.h"
#include "commands/ControlCommands.h"
#include "commands/PromptCommands.h"
#include "editors/EditorIds.h"
#include "EditorFixture.h"

namespace {
// The picker shows this as its only, selected entry while it is disabled. It is never a variable
// name, so OK has to store an empty name in its place.
const wchar_t kPlaceholder[] = L"There are no run-time variables to show.";

// Adds a run-time variable in the variables editor and closes it with OK.
DialogDriver::Answer AddRuntimeVariable(const wchar_t* name)
{
    // The lambda keeps only the pointer and runs later, when the variables editor opens, so the
    // name must still exist then; the callers pass string literals.
    return [name](HWND dialog) {
        DialogDriver::Click(dialog, IDC_VAR_ADD);
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, name);
        ChooseText(dialog, IDC_VAR_TYPE, L"Runtime variable");
        DialogDriver::Press(dialog, IDOK);
    };
}
}  // namespace

// Each case describes the picker by its entries, the selected text and whether it is enabled. The
// picker and prompt are read as the editor opens, then changed and confirmed, and the command is
// compared with what was left selected.
TEST(EditBoxEditor, ThePickerAndThePromptInAndOut)
{
    struct Case {
        const char* reason;
        std::vector<const wchar_t*> variables;  // run-time variables; "Static" is a static string
        const wchar_t* stored;
        const wchar_t* choose;  // the picker entry chosen, or null
        ComboState atOpening;
        // Expected both as the variable name and as the content text, since this command's content
        // is just the name.
        const wchar_t* storedAfterOk;
    } cases[] = {
        {"no run-time variable: the disabled placeholder, and OK stores no name",
         {L"Static"}, L"", nullptr, {{kPlaceholder}, kPlaceholder, false}, L""},
        {"a stored name no variable has any more is added and selected",
         {L"Size"}, L"Answer", nullptr, {{L"Answer", L"Size"}, L"Answer", true}, L"Answer"},
        {"the stored name is selected among the sorted names, and the choice is stored",
         {L"Beta", L"Alpha"}, L"Beta", L"Alpha", {{L"Alpha", L"Beta"}, L"Beta", true}, L"Alpha"},
        {"without a stored name the first variable is offered",
         {L"Beta", L"Alpha"}, L"", nullptr, {{L"Alpha", L"Beta"}, L"Alpha", true}, L"Alpha"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        // Converted to std::wstring because == on two wchar_t pointers would compare addresses and
        // not texts.
        for (const wchar_t* name : c.variables)
            fixture.AddVariable(name, std::wstring(name) == L"Static" ? Variable::StaticString : Variable::RuntimeValue);
        CmdEditBox& command = fixture.Make<CmdEditBox>();
        // In the second case no variable called Answer exists; the picker must add the name to its
        // entries, so that OK does not silently replace it with Size.
        command.variableName = c.stored;
        command.prompt = L"Number of %NameOfSelectedFile%?";
        DialogDriver driver;
        ComboState atOpening;
        std::wstring promptShown, caption, explanation;
        driver.Then([&](HWND dialog) {
            // Read before ChooseText, which would change the selection being checked.
            atOpening = ComboOf(dialog, IDC_PICKER);
            promptShown = DialogDriver::Text(dialog, IDC_PROMPT_TEXT);
            if (c.choose)
                ChooseText(dialog, IDC_PICKER, c.choose);
            ::SetDlgItemTextW(dialog, IDC_PROMPT_TEXT, L"Drawing number:");
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(atOpening, c.atOpening) << c.reason;
        EXPECT_EQ(promptShown, L"Number of %NameOfSelectedFile%?") << c.reason;
        EXPECT_EQ(command.variableName, c.storedAfterOk) << c.reason;
        EXPECT_EQ(command.prompt, L"Drawing number:") << c.reason;
        EXPECT_EQ(command.GetContent(), c.storedAfterOk) << c.reason;
    }
}

// The first answer is still running when the variables editor opens from its click, so the second
// answer runs nested inside it. Answers are therefore queued in the order the dialogs open, not
// the order they close.
TEST(EditBoxEditor, CancelChangesNothingButKeepsVariablesMadeBehindTheArrow)
{
    EditorFixture fixture;
    CmdEditBox& command = fixture.Make<CmdEditBox>();
    command.SetContent(L"c");
    DialogDriver driver;
    ComboState afterArrow;
    driver.Then([&](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_PROMPT_TEXT, L"typed");
        DialogDriver::Click(dialog, IDC_PICKER_VARIABLES);
        // The click returns only after the variables editor has been closed, so the picker has
        // already been refilled at this point.
        afterArrow = ComboOf(dialog, IDC_PICKER);
        DialogDriver::Press(dialog, IDCANCEL);
    }).Then(AddRuntimeVariable(L"Answer"));
    EXPECT_FALSE(command.Edit(nullptr));
    EXPECT_EQ(afterArrow, (ComboState{{L"Answer"}, L"Answer", true})) << "the placeholder gives way to the new variable";
    EXPECT_EQ(command.variableName, L"");
    EXPECT_EQ(command.prompt, L"");
    EXPECT_EQ(command.GetContent(), L"c");
    // OK in the variables editor has put the variable into the action itself; cancelling the outer
    // editor undoes only that editor's own fields.
    ASSERT_EQ(fixture.action.variables.GetCount(), 1);
    EXPECT_EQ(fixture.action.variables.GetHead()->GetName(), L"Answer");
}

// Refilling the picker looks for the chosen name first and falls back to the position. Delta moves
// from position 1 to 2 when Alpha arrives and stays selected; when Bravo at position 0 is removed,
// Delta has moved up to position 0 and is selected instead.
TEST(EditBoxEditor, TheArrowSelectsTheSameVariableAgain)
{
    struct Case {
        const char* reason;
        const wchar_t* stored;
        const wchar_t* chosen;  // selected before the arrow
        DialogDriver::Answer variablesEditor;
        ComboState afterArrow;
    } cases[] = {
        {"a new variable sorted in front keeps the chosen one selected", L"Bravo", L"Delta", AddRuntimeVariable(L"Alpha"),
         {{L"Alpha", L"Bravo", L"Delta"}, L"Delta", true}},
        {"a chosen variable that is gone leaves its position selected", L"Delta", L"Bravo",
         [](HWND dialog) {
             DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {0});
             DialogDriver::Click(dialog, IDC_VAR_REMOVE);
             DialogDriver::Press(dialog, IDOK);
         },
         {{L"Delta"}, L"Delta", true}},
        {"the last variable gone: the placeholder again", L"", L"Bravo",
         [](HWND dialog) {
             // Row 0 is removed twice, because the second variable moves up to row 0 once the
             // first is gone.
             for (int i = 0; i < 2; ++i) {
                 DialogDriver::SelectRows(dialog, IDC_VAR_LIST, {0});
                 DialogDriver::Click(dialog, IDC_VAR_REMOVE);
             }
             DialogDriver::Press(dialog, IDOK);
         },
         {{kPlaceholder}, kPlaceholder, false}},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        fixture.AddVariable(L"Bravo");
        fixture.AddVariable(L"Delta");
        CmdEditBox& command = fixture.Make<CmdEditBox>();
        command.variableName = c.stored;
        DialogDriver driver;
        ComboState afterArrow;
        driver.Then([&](HWND dialog) {
            ChooseText(dialog, IDC_PICKER, c.chosen);
            DialogDriver::Click(dialog, IDC_PICKER_VARIABLES);
            afterArrow = ComboOf(dialog, IDC_PICKER);
            DialogDriver::Press(dialog, IDOK);
        }).Then(c.variablesEditor);
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(afterArrow, c.afterArrow) << c.reason;
        // A disabled picker is showing the placeholder, whose text must not end up as the variable
        // name, so an empty name is expected there.
        EXPECT_EQ(command.variableName, c.afterArrow.enabled ? c.afterArrow.selected.c_str() : L"") << c.reason;
    }
}

// In the second case the typed text splits into "A", "", two blanks and "B "; the empty and the
// blank line are dropped, while "B " keeps its trailing blank. The third case breaks only at the
// LF CR pair, so the lone CR and LF stay inside their choices.
TEST(ComboBoxEditor, TheChoicesOneALineAndSplitAgainOnOk)
{
    struct Case {
        const char* reason;
        std::vector<const wchar_t*> stored;
        const wchar_t* shown;
        const wchar_t* typed;  // null: left as shown
        std::vector<std::wstring> choices;
        // Every choice is followed by " | ", the last one included. That is why "B " gives two
        // blanks before its bar, and why no choices leave just "Finish = ".
        const wchar_t* content;
    } cases[] = {
        {"joined by CR LF, none after the last", {L"x", L"y"}, L"x\r\ny", nullptr, {L"x", L"y"}, L"Finish = x | y | "},
        {"blank lines dropped, others kept untrimmed", {}, L"", L"A\r\n\r\n  \r\nB ", {L"A", L"B "},
         L"Finish = A | B  | "},
        {"a LF CR pair breaks the line too, a lone CR or LF does not", {L"old"}, L"old", L"a\rb\n\rc\nd", {L"a\rb", L"c\nd"},
         L"Finish = a\rb | c\nd | "},
        {"no lines: no choices", {L"x"}, L"x", L"\r\n \t", {}, L"Finish = "},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        fixture.AddVariable(L"Finish");
        CmdComboBox& command = fixture.Make<CmdComboBox>();
        command.variableName = L"Finish";
        for (const wchar_t* choice : c.stored)
            command.choices.AddTail(choice);
        DialogDriver driver;
        std::wstring shown;
        driver.Then([&](HWND dialog) {
            shown = DialogDriver::Text(dialog, IDC_CHOICES);
            // A null text leaves the field as it was filled, which checks that joining and
            // splitting give back the same choices.
            if (c.typed)
                ::SetDlgItemTextW(dialog, IDC_CHOICES, c.typed);
            ::SetDlgItemTextW(dialog, IDC_PROMPT_TEXT, L"Finish?");
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(shown, c.shown) << c.reason;
        std::vector<std::wstring> choices;
        for (POSITION position = command.choices.GetHeadPosition(); position;)
            choices.push_back(command.choices.GetNext(position).GetString());
        EXPECT_EQ(choices, c.choices) << c.reason;
        EXPECT_EQ(command.prompt, L"Finish?") << c.reason;
        EXPECT_EQ(command.GetContent(), c.content) << c.reason;
    }
}

TEST(PromptEditors, MessageAndYesNoInAndOutAndCancelKeepsEverything)
{
    EditorFixture fixture;
    fixture.AddVariable(L"Answer");
    CmdOkMsgBox& message = fixture.Make<CmdOkMsgBox>();
    message.message = L"old";
    CmdYesNoBox& question = fixture.Make<CmdYesNoBox>();
    question.prompt = L"Release?";
    question.yesValue = L"1";
    // Four answers for four Edit calls: message and question confirmed, then message and question
    // cancelled. The calls below must keep this order, or an answer would look for controls the
    // open dialog does not have.
    DialogDriver driver;
    std::wstring messageShown;
    std::vector<std::wstring> questionShown;
    ComboState picker;
    driver.Then([&](HWND dialog) {
        messageShown = DialogDriver::Text(dialog, IDC_MESSAGE);
        ::SetDlgItemTextW(dialog, IDC_MESSAGE, L"The file %filename%\r\nhas been generated");
        DialogDriver::Press(dialog, IDOK);
    }).Then([&](HWND dialog) {
        questionShown = {DialogDriver::Text(dialog, IDC_PROMPT_TEXT), DialogDriver::Text(dialog, IDC_YES_VALUE),
                         DialogDriver::Text(dialog, IDC_NO_VALUE)};
        picker = ComboOf(dialog, IDC_PICKER);
        ::SetDlgItemTextW(dialog, IDC_PROMPT_TEXT, L"Release\r\nnow?");
        ::SetDlgItemTextW(dialog, IDC_YES_VALUE, L"yes");
        ::SetDlgItemTextW(dialog, IDC_NO_VALUE, L"no");
        DialogDriver::Press(dialog, IDOK);
    }).Then([&](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_MESSAGE, L"changed");
        DialogDriver::Press(dialog, IDCANCEL);
    }).Then([&](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_YES_VALUE, L"changed");
        DialogDriver::Press(dialog, IDCANCEL);
    });
    ASSERT_TRUE(message.Edit(nullptr));
    ASSERT_TRUE(question.Edit(nullptr));
    EXPECT_EQ(messageShown, L"old");
    EXPECT_EQ(message.message, L"The file %filename%\r\nhas been generated");
    // CR and LF are replaced one by one, so a single line break becomes two blanks in the content
    // while the stored message keeps it.
    EXPECT_EQ(message.GetContent(), L"The file %filename%  has been generated") << "line breaks become blanks";
    EXPECT_EQ(questionShown, (std::vector<std::wstring>{L"Release?", L"1", L""}));
    EXPECT_EQ(picker, (ComboState{{L"Answer"}, L"Answer", true})) << "an empty name offers the first variable";
    EXPECT_EQ(question.variableName, L"Answer");
    EXPECT_EQ(question.prompt, L"Release\r\nnow?");
    EXPECT_EQ(question.yesValue, L"yes");
    EXPECT_EQ(question.noValue, L"no");
    EXPECT_EQ(question.GetContent(), L"Answer = yes || no");

    // The second round starts from the values stored by the first, so the checks that follow
    // compare with those and not with the initial ones.
    EXPECT_FALSE(message.Edit(nullptr));
    EXPECT_FALSE(question.Edit(nullptr));
    EXPECT_EQ(message.message, L"The file %filename%\r\nhas been generated");
    EXPECT_EQ(question.yesValue, L"yes");
    EXPECT_EQ(question.GetContent(), L"Answer = yes || no");
}

TEST(LabelEditor, ANewLabelIsOfferedToTheJumpEditorAtOnceAndOnlyOnce)
{
    EditorFixture fixture;
    fixture.action.SetName(L"Loop");
    fixture.AddCommand(CmdLabelType, L"Start");
    CEditActionDlg editor(fixture.action, false, fixture.host.Vault().Get(), nullptr);
    // Builds the answer for the command picker: it chooses a type by its visible text and
    // confirms, after which the editor of that command opens and takes the next answer.
    const auto add = [](const wchar_t* type) {
        return [type](HWND dialog) {
            ChooseText(dialog, IDC_SELECT_TYPES, type);
            DialogDriver::Press(dialog, IDOK);
        };
    };
    const auto name = [](const wchar_t* label) {
        return [label](HWND dialog) {
            ::SetDlgItemTextW(dialog, IDC_LABEL_NAME, label);
            DialogDriver::Press(dialog, IDOK);
        };
    };
    DialogDriver driver;
    std::vector<std::wstring> offered, namesAfterSecondLabel;
    // Each of the three clicks uses up two of the answers queued below, one for the picker and one
    // for the command's editor. This outer answer goes on only when both are closed, so the label
    // names are read after the last label has been added.
    driver.Then([&](HWND dialog) {
        DialogDriver::Click(dialog, IDC_COMMAND_ADD);
        DialogDriver::Click(dialog, IDC_COMMAND_ADD);
        DialogDriver::Click(dialog, IDC_COMMAND_ADD);
        for (const CString& label : ActionLabelNames)
            namesAfterSecondLabel.push_back(label.GetString());
        DialogDriver::Press(dialog, IDOK);
    })
        .Then(add(L"Label"))
        .Then(name(L"Loop"))
        .Then(add(L"Jump"))
        .Then([&](HWND dialog) {
            offered = DialogDriver::ComboEntries(dialog, IDC_JUMP_LABELS);
            ChooseText(dialog, IDC_JUMP_LABELS, L"Loop");
            DialogDriver::Press(dialog, IDOK);
        })
        .Then(add(L"Label"))
        .Then(name(L"Loop"));
    ASSERT_EQ(editor.DoModal(), IDOK);
    // The jump editor lists the labels sorted, whereas ActionLabelNames keeps them in the order
    // they came, so the two expected lists differ in order.
    EXPECT_EQ(offered, (std::vector<std::wstring>{L"Loop", L"Start"}));
    EXPECT_EQ(namesAfterSecondLabel, (std::vector<std::wstring>{L"Start", L"Loop"})) << "no second Loop";
    // The second label named Loop still becomes a command of the action; only the list of names
    // leaves out the duplicate.
    EXPECT_EQ(fixture.Contents(), (std::vector<std::wstring>{L"Start", L"Loop", L"IF  ALWAYS  THEN GOTO Loop", L"Loop"}));
    // ActionLabelNames is a global that outlives the fixture, so it is emptied here to keep these
    // labels out of later tests.
    ActionLabelNames.clear();
}
