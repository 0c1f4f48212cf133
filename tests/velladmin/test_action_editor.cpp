// The action editor driven headless: the contiguity rule and moves, OK's checks, and the condition dialogs
// over the test host's workflows.
#include <gtest/gtest.h>
#include "admin/AdminIds.h"
#include "admin/CAddCondDlg.h"
#include "admin/CEditActionDlg.h"
#include "admin/CLockCondDlg.h"
#include "admin/CStateCondDlg.h"
#include "AdminDialogFixture.h"
#include "AfxMessageBox.h"
#include "DialogDriver.h"
#include "ErrorTexts.h"
#include "MessageBoxAnswers.h"

namespace {
std::vector<std::wstring> RowContents(HWND dialog)
{
    std::vector<std::wstring> contents;
    const int count = static_cast<int>(::SendDlgItemMessageW(dialog, IDC_COMMANDS, LVM_GETITEMCOUNT, 0, 0));
    for (int row = 0; row < count; ++row)
        contents.push_back(CellText(dialog, IDC_COMMANDS, row, 1));
    return contents;
}

std::vector<bool> RowButtons(HWND dialog)
{
    return {Enabled(dialog, IDC_COMMAND_REMOVE), Enabled(dialog, IDC_MOVE_UP), Enabled(dialog, IDC_MOVE_DOWN),
            Enabled(dialog, IDC_COMMAND_EDIT)};
}
}  // namespace

TEST(ActionEditor, TheContiguityRuleAndMovesOfTheSelectedBlock)
{
    AdminDialogFixture fixture;
    fixture.action.SetName(L"A");
    for (const wchar_t* name : {L"L0", L"L1", L"L2", L"L3", L"L4"})
        fixture.AddCommand(CmdLabelType, name);
    CEditActionDlg editor(fixture.action, false, fixture.host.Vault().Get(), nullptr);
    DialogDriver driver;
    std::vector<bool> atOpening, broken, block;
    std::vector<std::wstring> up, down;
    std::vector<int> selectedAfterUp, selectedAfterDown;
    std::vector<std::wstring> firstRowUp;
    driver.Then([&](HWND dialog) {
        atOpening = RowButtons(dialog);
        DialogDriver::SelectRows(dialog, IDC_COMMANDS, {1, 3});
        broken = RowButtons(dialog);
        DialogDriver::SelectRows(dialog, IDC_COMMANDS, {1, 2});
        block = RowButtons(dialog);
        DialogDriver::SelectRows(dialog, IDC_COMMANDS, {2, 3});
        DialogDriver::Click(dialog, IDC_MOVE_UP);
        up = RowContents(dialog);
        selectedAfterUp = SelectedRowsOf(dialog, IDC_COMMANDS);
        DialogDriver::Click(dialog, IDC_MOVE_DOWN);
        DialogDriver::Click(dialog, IDC_MOVE_DOWN);
        down = RowContents(dialog);
        selectedAfterDown = SelectedRowsOf(dialog, IDC_COMMANDS);
        DialogDriver::SelectRows(dialog, IDC_COMMANDS, {0});
        DialogDriver::Click(dialog, IDC_MOVE_UP);
        firstRowUp = RowContents(dialog);
        DialogDriver::Press(dialog, IDOK);
    });
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(atOpening, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(broken, (std::vector<bool>{false, false, false, false})) << "rows 1 and 3 are no block";
    EXPECT_EQ(block, (std::vector<bool>{true, true, true, false})) << "Edit wants one row";
    EXPECT_EQ(up, (std::vector<std::wstring>{L"L0", L"L2", L"L3", L"L1", L"L4"}));
    EXPECT_EQ(selectedAfterUp, (std::vector<int>{1, 2}));
    EXPECT_EQ(down, (std::vector<std::wstring>{L"L0", L"L1", L"L4", L"L2", L"L3"}));
    EXPECT_EQ(selectedAfterDown, (std::vector<int>{3, 4}));
    EXPECT_EQ(firstRowUp, down) << "the first row does not move up";
    EXPECT_EQ(fixture.Contents(), down) << "OK stores the order of the rows";
}

TEST(ActionEditor, ANewActionOpensEmptyAndOkChecksTheNameAndTheCaption)
{
    AdminDialogFixture fixture;
    fixture.action.SetMenuText(L"kept");
    CEditActionDlg editor(fixture.action, true, fixture.host.Vault().Get(), nullptr);
    DialogDriver driver;
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK).Answer(IDOK);
    std::vector<bool> partners;
    bool addButtonAfterCheck = false;
    std::wstring nameAtOpening = L"<unread>";
    driver.Then([&](HWND dialog) {
        nameAtOpening = DialogDriver::Text(dialog, IDC_ACTION_NAME);
        for (int id : {IDC_MENU_TEXT, IDC_STATE_CONDITIONS, IDC_CHECK_OUT_CONDITIONS, IDC_ADD_CONDITIONS})
            partners.push_back(Enabled(dialog, id));
        ::SendDlgItemMessageW(dialog, IDC_ADD, BM_SETCHECK, BST_CHECKED, 0);
        DialogDriver::Click(dialog, IDC_ADD);
        addButtonAfterCheck = Enabled(dialog, IDC_ADD_CONDITIONS);
        DialogDriver::Click(dialog, IDOK);  // no name
        ::SetDlgItemTextW(dialog, IDC_ACTION_NAME, L"Deploy");
        ::SetDlgItemTextW(dialog, IDC_ACTION_DESCRIPTION, L"Out");
        ::SendDlgItemMessageW(dialog, IDC_MENU_COMMAND, BM_SETCHECK, BST_CHECKED, 0);
        DialogDriver::Click(dialog, IDC_MENU_COMMAND);
        DialogDriver::Click(dialog, IDOK);  // no caption
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(nameAtOpening, L"");
    EXPECT_EQ(partners, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(addButtonAfterCheck);
    ASSERT_EQ(boxes.Shown().size(), 2u);
    EXPECT_EQ(boxes.Shown()[0].text, L"Name is missing");
    EXPECT_EQ(boxes.Shown()[1].text, L"Menu command is missing");
    for (const ShownMessageBox& box : boxes.Shown()) {
        EXPECT_EQ(box.caption, L"Vell");
        EXPECT_EQ(box.flags, static_cast<UINT>(MB_ICONEXCLAMATION));
    }
    EXPECT_EQ(fixture.action.GetName(), L"Deploy") << "stored before the caption's check";
    EXPECT_EQ(fixture.action.GetDescription(), L"Out");
    EXPECT_EQ(fixture.action.GetMenuText(), L"kept");
    EXPECT_EQ(fixture.action.GetActivation(), 0);
}

TEST(ConditionDialogs, TheStateDialogListsTheWorkflowsStatesAndWritesBackThroughTheEditor)
{
    AdminDialogFixture fixture;
    const long workflow = fixture.host.Model().AddWorkflow(L"WF");
    const long draft = fixture.host.Model().AddState(workflow, L"Draft");
    const long released = fixture.host.Model().AddState(workflow, L"Released");
    fixture.action.SetName(L"A");
    fixture.action.SetActivation(ActivateOnStateChange);
    fixture.action.stateId = released;
    CEditActionDlg editor(fixture.action, false, fixture.host.Vault().Get(), nullptr);
    DialogDriver driver;
    HWND editorWindow = nullptr;
    std::vector<std::wstring> entries;
    std::wstring selected;
    driver.Then([&](HWND dialog) {
        editorWindow = dialog;
        ::PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_STATE_CONDITIONS, BN_CLICKED),
                       reinterpret_cast<LPARAM>(::GetDlgItem(dialog, IDC_STATE_CONDITIONS)));
    });
    driver.Then([&](HWND conditions) {
        entries = DialogDriver::ComboEntries(conditions, IDC_COND_CHOICE);
        selected = DialogDriver::Text(conditions, IDC_COND_CHOICE);
        ::SetDlgItemTextW(conditions, IDC_COND_PATH, L"\\Proj\\*");
        Choose(conditions, IDC_COND_CHOICE, 0);
        ::CheckRadioButton(conditions, IDC_COND_AFTER, IDC_COND_BEFORE, IDC_COND_BEFORE);
        DialogDriver::Press(conditions, IDOK);
        DialogDriver::Press(editorWindow, IDCANCEL);
    });
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"WF.Draft", L"WF.Released"}));
    EXPECT_EQ(selected, L"WF.Released");
    EXPECT_EQ(fixture.action.stateId, draft) << "the conditions stay after the editor's Cancel";
    EXPECT_EQ(fixture.action.statePattern, L"\\Proj\\*");
    EXPECT_FALSE(fixture.action.stateAfter);

    CStateCondDlg unknown(L"p", 9, true, fixture.host.Vault().Get(), nullptr);
    driver.Then([&](HWND conditions) {
        selected = DialogDriver::Text(conditions, IDC_COND_CHOICE);
        DialogDriver::Press(conditions, IDCANCEL);
    });
    EXPECT_EQ(unknown.DoModal(), IDCANCEL);
    EXPECT_EQ(selected, L"WF.Draft") << "an unknown id selects the first entry";
    EXPECT_EQ(unknown.m_stateId, 9) << "Cancel changes nothing";
}

TEST(ConditionDialogs, AFailingWorkflowListingShowsTheVaultsDescriptionAndCancels)
{
    AdminDialogFixture fixture;
    fixture.host.FailAlways(L"IQorWorkflowMgr::GetFirstWorkflowPosition", E_ACCESSDENIED);
    CStateCondDlg dialog(L"p", 3, false, fixture.host.Vault().Get(), nullptr);
    MessageBoxAnswers boxes;
    boxes.Answer(IDOK);
    DialogDriver driver;
    driver.Then([](HWND) {});
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(boxes.Shown().size(), 1u);
    EXPECT_EQ(boxes.Shown()[0].text, testhost::HostErrorText(E_ACCESSDENIED).description);
    EXPECT_EQ(boxes.Shown()[0].caption, AfxGetAppName());
    EXPECT_EQ(dialog.m_stateId, 3);
    EXPECT_EQ(dialog.m_radio, 1);
}

TEST(ConditionDialogs, AFailingEndTestEndsTheWorkflowWalkWithoutAMessage)
{
    AdminDialogFixture fixture;
    const long workflow = fixture.host.Model().AddWorkflow(L"WF");
    fixture.host.Model().AddState(workflow, L"Draft");
    fixture.host.FailNext(L"IQorPosition::IsNull", E_FAIL);
    CStateCondDlg dialog(L"p", 3, true, fixture.host.Vault().Get(), nullptr);
    MessageBoxAnswers boxes;
    DialogDriver driver;
    std::vector<std::wstring> entries;
    driver.Then([&](HWND conditions) {
        entries = DialogDriver::ComboEntries(conditions, IDC_COND_CHOICE);
        DialogDriver::Press(conditions, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(boxes.Shown().empty());
    EXPECT_TRUE(entries.empty()) << "the walk ended at the failed end test";
    EXPECT_EQ(dialog.m_stateId, -1) << "nothing selected";
}

TEST(ConditionDialogs, TheCheckOutAndAddDialogs)
{
    AdminDialogFixture fixture;
    DialogDriver driver;
    std::vector<std::wstring> kinds;
    std::wstring selected;
    CLockCondDlg lock(L"*.dvx", 0, true, nullptr);
    driver.Then([&](HWND dialog) {
        kinds = DialogDriver::ComboEntries(dialog, IDC_COND_CHOICE);
        selected = DialogDriver::Text(dialog, IDC_COND_CHOICE);
        DialogDriver::Press(dialog, IDOK);
    });
    ASSERT_EQ(lock.DoModal(), IDOK);
    EXPECT_EQ(kinds, (std::vector<std::wstring>{L"Check out", L"Check in", L"Undo check out"}));
    EXPECT_EQ(selected, L"Check out") << "kind 0";
    EXPECT_EQ(lock.m_kind, 1);
    EXPECT_EQ(lock.m_radio, 0);
    EXPECT_EQ(lock.m_path, L"*.dvx");

    CLockCondDlg undo(L"", 3, true, nullptr);
    driver.Then([&](HWND dialog) {
        selected = DialogDriver::Text(dialog, IDC_COND_CHOICE);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    undo.DoModal();
    EXPECT_EQ(selected, L"Undo check out");

    CAddCondDlg add(L"old", false, nullptr);
    bool beforeChecked = false;
    driver.Then([&](HWND dialog) {
        beforeChecked = ::IsDlgButtonChecked(dialog, IDC_COND_BEFORE) == BST_CHECKED;
        ::SetDlgItemTextW(dialog, IDC_COND_PATH, L"\\Parts\\*.dvxprt");
        ::CheckRadioButton(dialog, IDC_COND_AFTER, IDC_COND_BEFORE, IDC_COND_AFTER);
        DialogDriver::Press(dialog, IDOK);
    });
    ASSERT_EQ(add.DoModal(), IDOK);
    EXPECT_TRUE(beforeChecked);
    EXPECT_EQ(add.m_path, L"\\Parts\\*.dvxprt");
    EXPECT_EQ(add.m_radio, 0);
}
