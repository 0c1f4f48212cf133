// The setup pages of the registered DVTaskAddIn.dll in the test host's setup frame: the page comes from the DLL's
// own templates (this program has none), runs under the DLL's state in the program's message loop, and the
// DLL's boxes reach the program's answerer.
#include <gtest/gtest.h>
#include "HostTestFixture.h"
#include "MessageBoxAnswers.h"
#include "QorHostTypeLib.h"
#include "TaskSetupFrame.h"
#include "setup/SetupPageIds.h"

namespace {

class RegisteredSetup : public HostTestFixture {};

TEST_F(RegisteredSetup, PageOfTheDllRefusesAndSavesThroughTheFrame)
{
    ASSERT_EQ(RegisterQorHostTypeLib(), S_OK);
    std::unique_ptr<testhost::HostedAddIn> addIn;
    ASSERT_EQ(testhost::HostedAddIn::Create(host, L"DVTaskAddIn.DVTaskAddIn", addIn), S_OK);
    testhost::TaskRecord& task = host.AddTask(L"Convert");
    task.values[L"__type"] = testhost::HostVariant::Int(1);
    {
        testhost::TaskSetupFrame frame(host, *addIn, task);
        ASSERT_EQ(frame.Open().result, S_OK);
        ASSERT_EQ(frame.Pages().size(), 4u)
            << "the menu command, conversion settings, data card and output file details pages";
        HWND page = frame.PageWindow(0);
        wchar_t caption[64] = {};
        GetDlgItemTextW(page, IDC_MENUCMD_CAPTION, caption, 64);
        EXPECT_STREQ(caption, L"Convert Files");

        SetDlgItemTextW(page, IDC_MENUCMD_CAPTION, L"");
        MessageBoxAnswers boxes;
        boxes.Answer(IDOK);
        EXPECT_EQ(frame.Close(L"OK").cancel, -1);
        ASSERT_EQ(boxes.Shown().size(), 1u);
        EXPECT_EQ(boxes.Shown()[0].caption, L"DVTaskAddIn") << "the box is the DLL's";

        SendDlgItemMessageW(page, IDC_MENUCMD_DISPLAY, BM_CLICK, 0, 0);
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(page, IDC_MENUCMD_CAPTION))) << "the DLL's handler ran";
        EXPECT_EQ(frame.Close(L"OK").result, S_OK);
        EXPECT_FALSE(frame.IsOpen());
    }
    EXPECT_TRUE(task.menuCommandsSet);
    EXPECT_TRUE(task.menuCommands.empty());
}

}  // namespace
