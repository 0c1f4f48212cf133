// The prompt commands inside action runs: the edit-box and combo-box dialogs driven headless, the boxes answered.
#include <gtest/gtest.h>
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "commands/PromptCommands.h"
#include "RunFixture.h"
#include "runtime/RuntimeIds.h"

TEST(EditBox, StoresTheTypedTextAndAnEmptyTextAfterCancel)
{
    RunFixture run;
    run.AddVariable(L"who", Variable::StaticString, L"Tom & Jerry");
    run.AddVariable(L"answer", Variable::RuntimeValue, L"earlier");
    CmdEditBox& first = run.AddCommand<CmdEditBox>();
    first.prompt = L"Name of %who%:";
    first.variableName = L"answer";

    DialogDriver driver;
    std::wstring shownPrompt;
    std::wstring startAnswer = L"<unread>";
    driver.Then([&](HWND dialog) {
        shownPrompt = DialogDriver::Text(dialog, IDC_PROMPT);
        startAnswer = DialogDriver::Text(dialog, IDC_ANSWER);
        ::SetDlgItemTextW(dialog, IDC_ANSWER, L"typed text");
        DialogDriver::Press(dialog, IDOK);
    });
    EXPECT_TRUE(run.Run());
    // The static text shows "&&" as one ampersand, not as a mnemonic.
    EXPECT_EQ(shownPrompt, L"Name of Tom && Jerry:");
    EXPECT_EQ(startAnswer, L"") << "the edit box starts empty";
    EXPECT_EQ(run.Value(L"answer"), L"typed text");

    driver.Then([](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_ANSWER, L"not taken");
        DialogDriver::Press(dialog, IDCANCEL);
    });
    run.Run();
    EXPECT_EQ(run.Value(L"answer"), L"") << "Cancel overwrites the earlier answer with an empty text";
}

TEST(EditBox, WithoutTheVariableStoresNothing)
{
    RunFixture run;
    run.AddVariable(L"Answer", Variable::RuntimeValue, L"kept");
    run.AddCommand<CmdEditBox>().variableName = L"answer";
    DialogDriver driver;
    driver.Then([](HWND dialog) {
        ::SetDlgItemTextW(dialog, IDC_ANSWER, L"typed");
        DialogDriver::Press(dialog, IDOK);
    });
    run.Run();
    EXPECT_EQ(run.Value(L"Answer"), L"kept") << "names are compared exactly";
}

TEST(ComboBox, ShowsExpandedChoicesSortedAndStoresTheChoice)
{
    RunFixture run;
    run.AddVariable(L"third", Variable::StaticString, L"c & d");
    run.AddVariable(L"choice", Variable::RuntimeValue, L"earlier");
    CmdComboBox& command = run.AddCommand<CmdComboBox>();
    command.prompt = L"Pick %third%";
    command.variableName = L"choice";
    command.choices.AddTail(L"b");
    command.choices.AddTail(L"a");
    command.choices.AddTail(L"%third%");

    DialogDriver driver;
    std::vector<std::wstring> entries;
    std::wstring prompt;
    std::wstring preselected;
    driver.Then([&](HWND dialog) {
        entries = DialogDriver::ComboEntries(dialog, IDC_CHOICES);
        prompt = DialogDriver::Text(dialog, IDC_PROMPT);
        preselected = DialogDriver::Text(dialog, IDC_CHOICES);
        DialogDriver::Press(dialog, IDOK);
    });
    run.Run();
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"a", L"b", L"c & d"})) << "choices are expanded without doubling";
    EXPECT_EQ(prompt, L"Pick c && d");
    EXPECT_EQ(preselected, L"a");
    EXPECT_EQ(run.Value(L"choice"), L"a");

    driver.Then([](HWND dialog) {
        ::SendDlgItemMessageW(dialog, IDC_CHOICES, CB_SETCURSEL, 2, 0);
        DialogDriver::Press(dialog, IDOK);
    });
    run.Run();
    EXPECT_EQ(run.Value(L"choice"), L"c & d");

    driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDCANCEL); });
    run.Run();
    EXPECT_EQ(run.Value(L"choice"), L"");

    command.choices.RemoveAll();
    driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDOK); });
    run.Run();
    EXPECT_EQ(run.Value(L"choice"), L"") << "no choices give an empty text after OK";
}

TEST(MessageBoxes, OkShowsTheExpandedLinesAndYesNoStoresTheConfiguredValues)
{
    RunFixture run;
    run.AddVariable(L"part", Variable::StaticString, L"A & B");
    run.AddVariable(L"reply", Variable::RuntimeValue, L"");
    run.AddCommand<CmdOkMsgBox>().message = L"first %part%\nsecond";
    CmdYesNoBox& question = run.AddCommand<CmdYesNoBox>();
    question.prompt = L"Go on with %part%?";
    question.variableName = L"reply";
    question.yesValue = L"%part% yes";
    question.noValue = L"no";

    HWND owner = ::CreateWindowW(L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    run.data.parentWindow = owner;
    {
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK).Answer(IDYES);
        run.Run();
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[0].text, L"first A & B\nsecond");
        EXPECT_EQ(boxes.Shown()[0].caption, L"Vell");
        EXPECT_EQ(boxes.Shown()[0].flags, static_cast<UINT>(MB_OK));
        EXPECT_EQ(boxes.Shown()[1].text, L"Go on with A & B?");
        EXPECT_EQ(boxes.Shown()[1].owner, owner);
        EXPECT_EQ(boxes.Shown()[1].flags, static_cast<UINT>(MB_YESNO));
        EXPECT_EQ(run.Value(L"reply"), L"%part% yes") << "the YES value is stored literally";
    }
    ::DestroyWindow(owner);
    run.data.parentWindow = nullptr;
    {
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK).Answer(IDNO);
        run.Run();
        ASSERT_EQ(boxes.Shown().size(), 2u);
        EXPECT_EQ(boxes.Shown()[1].owner, nullptr);
        EXPECT_EQ(boxes.Shown()[1].flags, static_cast<UINT>(MB_YESNO | MB_SYSTEMMODAL)) << "no parent window";
        EXPECT_EQ(run.Value(L"reply"), L"no");
    }
}
