// A program that holds the page templates but none of the script templates nor the print dialog's: the script page
// tells so and starts from an empty macro; the print dialog is not shown and counts as cancelled.
#include <gtest/gtest.h>
#include "CAtlDllModule.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "SetupFixture.h"
#include "print/PrintUIDlg.h"
#include "setup/CScriptPageDlg.h"
#include "setup/SetupPageIds.h"

namespace {

// Opens the script page in the setup frame, then as a modal form, and calls the print dialog's
// entry point, and checks which message boxes appear and what reaches the task's values. The
// helpers that answer boxes and drive dialogs work from a queue, and a modal call returns only
// after its window has closed. The answers and steps must therefore be queued before the call that
// opens the window.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

class MissingTemplate : public SetupFixture {};

TEST_F(MissingTemplate, ThePageShowsTheMessageAndAnEmptyText)
{
    testhost::TaskRecord& task = Task(3);
    auto frame = Frame(task);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    ASSERT_EQ(frame->Open().result, S_OK);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Could not find Script resource!");
    ASSERT_EQ(frame->Pages().size(), 2u);
    EXPECT_EQ(DialogDriver::Text(frame->PageWindow(1), IDC_SCRIPT_TEXT), L"");
    EXPECT_EQ(frame->Close(L"OK").result, S_OK);
    const testhost::HostVariant* script = task.Value(L"__script");
    ASSERT_NE(script, nullptr);
    // SysStringLen gives 0 for a null BSTR as well as for an empty one, so either form of empty
    // macro passes.
    EXPECT_EQ(SysStringLen(script->get().bstrVal), 0u) << "the empty macro is what the page held";
}

TEST_F(MissingTemplate, TheModalFormsResetGivesAnEmptyText)
{
    testhost::TaskRecord& task = Task(1);
    task.values[L"__script"] = testhost::HostVariant::Text(L"kept until Reset");
    Microsoft::WRL::ComPtr<IQorTaskProperties> properties;
    ASSERT_EQ(host.TaskSetupObject(task).As(&properties), S_OK);
    CScriptPageDlg dialog(false, 1);
    ASSERT_EQ(dialog.LoadSettings(properties.Get()), S_OK);
    MessageBoxAnswers boxes;
    // The answers are used in order: OK to the message at the opening, Yes to the question Reset
    // asks, OK to the message when Reset looks for the template again.
    boxes.Answer(IDOK).Answer(IDYES).Answer(IDOK);
    // A start text other than empty makes the later check fail if the dialog step never ran.
    std::wstring afterReset = L"(not reset)";
    DialogDriver driver;
    driver.Then([&](HWND dialog) {
        EXPECT_EQ(DialogDriver::Text(dialog, IDC_SCRIPT_TEXT), L"kept until Reset");
        DialogDriver::Click(dialog, IDC_SCRIPT_RESET);
        // Read while the dialog still exists, because the next line closes it.
        afterReset = DialogDriver::Text(dialog, IDC_SCRIPT_TEXT);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(afterReset, L"");
    ASSERT_EQ(boxes.Shown().size(), 3u) << "at the opening, the question, at Reset";
    EXPECT_EQ(boxes.Shown()[0].text, L"Could not find Script resource!");
    EXPECT_EQ(boxes.Shown()[2].text, L"Could not find Script resource!");
}

TEST_F(MissingTemplate, ThePrintDialogIsNotShownAndCancels)
{
    testhost::TaskRecord& setup = Task(2);
    testhost::TaskRecord& instance = host.AddTaskInstance(setup);
    Microsoft::WRL::ComPtr<IQorVault> vault = host.Vault();
    Microsoft::WRL::ComPtr<IDispatch> task = host.TaskInstanceObject(instance);
    QorCmd cmd{};
    cmd.vault = vault.Get();
    cmd.taskObject = task.Get();
    SAFEARRAY* files = nullptr;
    MessageBoxAnswers boxes;
    DialogDriver driver;  // no answer: a dialog shown would fail the test
    EXPECT_FALSE(ShowPrintDialog(vault.Get(), &cmd, &files, true));
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_EQ(files, nullptr);
    // A null value pointer here means that the copy count was not written on the instance.
    EXPECT_FALSE(instance.Value(L"__printer_copycount"));
}

}  // namespace
