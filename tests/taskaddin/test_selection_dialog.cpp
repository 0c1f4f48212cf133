// A launch on no file: the file selection dialog, answered as a user would, and what the launch makes of the choice.
#include <gtest/gtest.h>
#include "CAtlDllModule.h"
#include "DialogDriver.h"
#include "MessageBoxAnswers.h"
#include "SetupFixture.h"
#include "TaskLaunchFrame.h"
#include "setup/CSelectionDlg.h"
#include "setup/SetupPageIds.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

// Launches a task with an empty item list against a scripted vault host, so that the selection
// dialog comes up, then checks both the dialog and the outcome. The answers for the host's browse
// calls, the message box and the dialog itself are queued before Launch, which uses them up while
// the dialog is open. The lambda given to the driver stores what it sees in locals of the test,
// and these are checked after Launch returns. The filter test at the end needs no launch and looks
// at the text alone.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

class Selection : public SetupFixture {
protected:
    void SetUp() override
    {
        SetupFixture::SetUp();
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        bracket = host.Model().AddFile(parts, L"bracket.dvxprt", "part");
        frame = host.Model().AddFile(parts, L"frame.dvxasm", "assembly");
        // With this second version the current version of frame is 2 while bracket stays at 1, so
        // the extraValue checks can tell the two files apart.
        host.Model().AddVersion(frame, "assembly 2", L"");
        TaskRecord& setup = host.AddTask(L"Release parts");
        setup.values[L"__type"] = HostVariant::Int(3);
        // The launches run on this instance and not on the setup record it was made from, yet the
        // dialog title is expected to carry the setup's name, "Release parts".
        instance = &host.AddTaskInstance(setup);
    }
    std::wstring PathOf(long fileId) { return host.Model().FilePath(fileId); }
    static int Rows(HWND dialog) { return ListView_GetItemCount(GetDlgItem(dialog, IDC_SELECTION_LIST)); }
    static std::wstring Row(HWND dialog, int row)
    {
        wchar_t text[MAX_PATH] = {};
        ListView_GetItemText(GetDlgItem(dialog, IDC_SELECTION_LIST), row, 0, text, MAX_PATH);
        return text;
    }

    long parts = 0, bracket = 0, frame = 0;
    TaskRecord* instance = nullptr;
    DialogDriver driver;
    MessageBoxAnswers boxes;
};

TEST_F(Selection, TheChosenFilesAndFoldersBecomeTheLaunchsItems)
{
    // Each browse call takes the next queued answer. Of these four paths two should become rows:
    // frame comes twice and the last path lies outside the vault root.
    host.AnswerBrowseForFiles({PathOf(frame), PathOf(bracket), PathOf(frame), root.Path() + L"\\outside.txt"});
    // bracket is in the list since the first browse, so this answer should add nothing.
    host.AnswerBrowseForFiles({PathOf(bracket)});
    host.AnswerBrowseForFolder(parts);
    std::wstring title;
    std::vector<std::wstring> rows;
    // Starts as the opposite of the expected value, so the check fails if the lambda is not run.
    bool removeEnabled = true;
    driver.Then([&](HWND dialog) {
        wchar_t text[128] = {};
        GetWindowTextW(dialog, text, 128);
        title = text;
        removeEnabled = IsWindowEnabled(GetDlgItem(dialog, IDC_SELECTION_REMOVE));
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FOLDER);
        // The rows are read before OK is pressed, because the list goes away with the dialog.
        for (int row = 0; row < Rows(dialog); ++row)
            rows.push_back(Row(dialog, row));
        DialogDriver::Press(dialog, IDOK);
    });
    testhost::TaskLaunchFrame launch(host, *hosted, *instance);
    // The empty item list is what makes the launch ask for a selection.
    const testhost::CommandOutcome outcome = launch.Launch({});
    EXPECT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.cancel, 0);
    EXPECT_EQ(title, L"Select Files and Folders for Release parts");
    EXPECT_FALSE(removeEnabled) << "nothing to remove at the start";
    EXPECT_EQ(rows, (std::vector<std::wstring>{L"\\Parts\\frame.dvxasm", L"\\Parts\\bracket.dvxprt", L"\\Parts"}))
        << "rows in the order added, each path once, a path outside the vault skipped";
    EXPECT_TRUE(boxes.Shown().empty());

    // The items are ordered by the path below the root, with each entry's ids and version.
    ASSERT_TRUE(outcome.itemsReplaced);
    ASSERT_EQ(outcome.items.size(), 3u);
    // The rows were frame, bracket, folder, but the items come out sorted: "\\Parts" is a prefix
    // of both file paths and so goes first, then bracket before frame.
    const testhost::CommandItem& folder = outcome.items[0];
    EXPECT_EQ(folder.path, root.Path() + L"\\Parts");
    EXPECT_EQ(folder.objectId, parts);
    EXPECT_EQ(folder.objectKind, 2);
    // A folder item has 0 here, while a file item carries the id of its parent folder, as the
    // checks on bracket show.
    EXPECT_EQ(folder.folderId, 0);
    EXPECT_EQ(outcome.items[1].path, PathOf(bracket));
    EXPECT_EQ(outcome.items[1].objectId, bracket);
    EXPECT_EQ(outcome.items[1].folderId, parts);
    EXPECT_EQ(outcome.items[1].extraValue, 1);
    EXPECT_EQ(outcome.items[2].objectId, frame);
    EXPECT_EQ(outcome.items[2].extraValue, 2) << "the file's current version";
    EXPECT_NE(instance->Value(L"__selection_list"), nullptr) << "the launch goes on with the chosen files";

    const auto browsed = host.CallsTo(L"BrowseForFiles");
    // Both clicks reached the host, including the second one that added no row.
    ASSERT_EQ(browsed.size(), 2u);
    EXPECT_EQ(browsed[0].args[1], L"10");
    EXPECT_EQ(browsed[0].args[2].substr(0, 40), SelectionFileFilter().substr(0, 40)) << "the log shortens long texts";
    EXPECT_EQ(browsed[0].args[6], L"Select Files");
    const auto folderBrowse = host.CallsTo(L"BrowseForFolder");
    ASSERT_EQ(folderBrowse.size(), 1u);
    EXPECT_EQ(folderBrowse[0].args[1], L"Please select a folder:");
}

// Takes one dialog through a refused OK, a removal of all rows and a cancel. The refused OK must
// leave the dialog open, or the later steps of the lambda would have no window to work on.
TEST_F(Selection, CancelEmptyOKAndRemoving)
{
    host.AnswerBrowseForFiles({PathOf(frame), PathOf(bracket)});
    boxes.Answer(IDOK);
    std::vector<int> rowsAfter;
    bool removeWhileSelected = false, removeAfter = true;
    driver.Then([&](HWND dialog) {
        // SendMessageW returns after the dialog has handled the command, so the refusal box has
        // been shown and answered before the files are added.
        SendMessageW(dialog, WM_COMMAND, IDOK, 0);   // refused: nothing chosen
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);
        // Two rows are selected together, so a removal that stopped after the first would leave a
        // count of 1 and not 0.
        DialogDriver::SelectRows(dialog, IDC_SELECTION_LIST, {0, 1});
        removeWhileSelected = IsWindowEnabled(GetDlgItem(dialog, IDC_SELECTION_REMOVE));
        DialogDriver::Click(dialog, IDC_SELECTION_REMOVE);
        rowsAfter.push_back(Rows(dialog));
        removeAfter = IsWindowEnabled(GetDlgItem(dialog, IDC_SELECTION_REMOVE));
        DialogDriver::Press(dialog, IDCANCEL);
    });
    testhost::TaskLaunchFrame launch(host, *hosted, *instance);
    const testhost::CommandOutcome outcome = launch.Launch({});
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Please select at least one folder or file.");
    EXPECT_TRUE(removeWhileSelected);
    EXPECT_EQ(rowsAfter, std::vector<int>{0}) << "every selected row goes";
    EXPECT_FALSE(removeAfter);
    EXPECT_EQ(outcome.result, S_OK);
    EXPECT_EQ(outcome.cancel, -1) << "a cancelled choice cancels the launch";
    EXPECT_FALSE(outcome.itemsReplaced);
    EXPECT_EQ(instance->Value(L"__selection_list"), nullptr);
}

TEST_F(Selection, AFailingVaultCallIsShownAndKeepsWhatWasAdded)
{
    host.AnswerBrowseForFiles({PathOf(frame)});
    host.AnswerBrowseForFiles({PathOf(bracket), PathOf(frame)});
    boxes.Answer(IDOK);
    int rowsAfterFailure = -1, rowsAfterDelete = -1;
    driver.Then([&](HWND dialog) {
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);
        // Set between the two clicks: the first click adds frame undisturbed, and the failure
        // waits for the version lookup of the second click.
        host.FailNext(L"GetCurrentVersion", E_ACCESSDENIED);
        DialogDriver::Click(dialog, IDC_SELECTION_ADD_FILES);   // the first path fails and ends the walk
        rowsAfterFailure = Rows(dialog);
        // Delete in the list removes the selected row.
        DialogDriver::SelectRows(dialog, IDC_SELECTION_LIST, {0});
        // The notification is built by hand and sent to the dialog, just as a list view reports a
        // key press to its parent.
        NMLVKEYDOWN key{};
        key.hdr.hwndFrom = GetDlgItem(dialog, IDC_SELECTION_LIST);
        key.hdr.idFrom = IDC_SELECTION_LIST;
        key.hdr.code = LVN_KEYDOWN;
        key.wVKey = VK_DELETE;
        SendMessageW(dialog, WM_NOTIFY, IDC_SELECTION_LIST, reinterpret_cast<LPARAM>(&key));
        rowsAfterDelete = Rows(dialog);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    testhost::TaskLaunchFrame launch(host, *hosted, *instance);
    launch.Launch({});
    ASSERT_EQ(boxes.Shown().size(), 1u) << "the failure is shown once";
    // The one row is frame from the first click.
    EXPECT_EQ(rowsAfterFailure, 1) << "what was added before stays";
    EXPECT_EQ(rowsAfterDelete, 0);
}

TEST(SelectionFileFilter, IsBuiltFromTheTableOfKinds)
{
    const std::wstring filter = SelectionFileFilter();
    const std::wstring start = L"Dravex Files (*.dvxasm;*.dvxprt;*.dvxdrw)|*.dvxasm; *.dvxprt; *.dvxdrw|Part (";
    EXPECT_EQ(filter.compare(0, start.size(), start), 0);
    EXPECT_NE(filter.find(L"|ProE Part (*.prt;*.prt;*.xpr)|*.prt; *.prt; *.xpr|"), std::wstring::npos)
        << "the duplicated patterns are kept";
    EXPECT_NE(filter.find(L"|VDAFS (*.vda)|*.vda|VRML (*.wrl)|"), std::wstring::npos);
    const std::wstring end = L"|All files (*.*)|*.*||";
    // Guards the subtraction below: sizes are unsigned, so a filter shorter than its expected end
    // would give a huge start position.
    ASSERT_GE(filter.size(), end.size());
    EXPECT_EQ(filter.substr(filter.size() - end.size()), end);
}

} // namespace
