// The prompt and label command editors driven headless through their commands' Cmd::Edit: the fields in and out,
// Cancel, and the variable picker with its "->".
#include <gtest/gtest.h>
#include "commands/PromptCommands.h"
#include "editors/EditorIds.h"
#include "EditorFixture.h"

namespace {
const wchar_t kPlaceholder[] = L"There are no run-time variables to show.";

// Adds a run-time variable in the variables editor and closes it with OK.
DialogDriver::Answer AddRuntimeVariable(const wchar_t* name)
{
    return [name](HWND dialog) {
        DialogDriver::Click(dialog, IDC_VAR_ADD);
        ::SetDlgItemTextW(dialog, IDC_VAR_NAME, name);
        ChooseText(dialog, IDC_VAR_TYPE, L"Runtime variable");
        DialogDriver::Press(dialog, IDOK);
    };
}
}  // namespace

TEST(EditBoxEditor, ThePickerAndThePromptInAndOut)
{
    struct Case {
        const char* reason;
        std::vector<const wchar_t*> variables;  // run-time variables; "Static" is a static string
        const wchar_t* stored;
        const wchar_t* choose;  // the picker entry chosen, or null
        ComboState atOpening;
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
        for (const wchar_t* name : c.variables)
            fixture.AddVariable(name, std::wstring(name) == L"Static" ? Variable::StaticString : Variable::RuntimeValue);
        CmdEditBox& command = fixture.Make<CmdEditBox>();
        command.variableName = c.stored;
        command.prompt = L"Number of %NameOfSelectedFile%?";
        DialogDriver driver;
        ComboState atOpening;
        std::wstring promptShown, caption, explanation;
        driver.Then([&](HWND dialog) {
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
        afterArrow = ComboOf(dialog, IDC_PICKER);
        DialogDriver::Press(dialog, IDCANCEL);
    }).Then(AddRuntimeVariable(L"Answer"));
    EXPECT_FALSE(command.Edit(nullptr));
    EXPECT_EQ(afterArrow, (ComboState{{L"Answer"}, L"Answer", true})) << "the placeholder gives way to the new variable";
    EXPECT_EQ(command.variableName, L"");
    EXPECT_EQ(command.prompt, L"");
    EXPECT_EQ(command.GetContent(), L"c");
    ASSERT_EQ(fixture.action.variables.GetCount(), 1);
    EXPECT_EQ(fixture.action.variables.GetHead()->GetName(), L"Answer");
}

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
        EXPECT_EQ(command.variableName, c.afterArrow.enabled ? c.afterArrow.selected.c_str() : L"") << c.reason;
    }
}
