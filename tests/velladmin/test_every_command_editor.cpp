// An action with one command of each of the 25 types, each added in the action editor and made in its own editor,
// keeps its content texts through saving to the vault's dictionary and loading back.
#include <gtest/gtest.h>
#include "admin/AdminIds.h"
#include "admin/CEditActionDlg.h"
#include "editors/EditorIds.h"
#include "store/ActionStore.h"
#include "AdminAnswers.h"
#include "EditorFixture.h"

namespace {
// The commands that are made without an editor of their own.
bool HasEditor(int type)
{
    return type != CmdAllDocumentsType && type != CmdEndAllDocumentsType && type != CmdAllConfigsType &&
           type != CmdEndAllConfigsType && type != CmdCancelType;
}

// Types a text into the first text field an editor has, then confirms it; a refused OK is cancelled (and the
// command is then missing from the action).
void FillAndConfirm(HWND editor, int type)
{
    for (int id : {IDC_PATH, IDC_GEN_TEMPLATE, IDC_LABEL_NAME, IDC_PROMPT_TEXT, IDC_MESSAGE, IDC_JUMP_LEFT, IDC_REG_KEY,
                   IDC_WAIT_PATH, IDC_SHELL_COMMAND_LINE, IDC_MSG_SUBJECT, IDC_CARD_VALUE})
        if (::GetDlgItem(editor, id)) {
            ::SetDlgItemTextW(editor, id, (L"t" + std::to_wstring(type)).c_str());
            break;
        }
    // The message editor needs a recipient.
    if (::GetDlgItem(editor, IDC_MSG_TO))
        ::SendDlgItemMessageW(editor, IDC_MSG_TO, LB_SETSEL, TRUE, 0);
    DialogDriver::Press(editor, IDOK);
    DialogDriver::Press(editor, IDCANCEL);
}

std::vector<std::wstring> Contents(const Action& action)
{
    std::vector<std::wstring> contents;
    for (POSITION position = action.commands.GetHeadPosition(); position;) {
        const Cmd& command = *action.commands.GetNext(position);
        contents.push_back(std::to_wstring(command.GetType()) + L" " + command.GetContent().GetString());
    }
    return contents;
}
}  // namespace

TEST(EveryCommandEditor, TheContentTextsSurviveSavingAndLoading)
{
    EditorFixture fixture;
    RegisterEditorClasses();
    fixture.host.Model().AddVariable(L"Part No", 1, 0);
    std::unique_ptr<Action> action(new Action);
    CEditActionDlg actionEditor(*action, true, fixture.host.Vault().Get(), nullptr);
    DialogDriver driver;
    HWND editorWindow = nullptr;
    driver.Then([&](HWND dialog) {
        editorWindow = dialog;
        ::SetDlgItemTextW(dialog, IDC_ACTION_NAME, L"Every command");
        PostClick(dialog, IDC_COMMAND_ADD);
    });
    for (int type = CmdEditBoxType; type <= CmdSetCardVarType; ++type) {
        const bool last = type == CmdSetCardVarType;
        auto next = [&editorWindow, last] {
            if (last)
                DialogDriver::Press(editorWindow, IDOK);
            else
                PostClick(editorWindow, IDC_COMMAND_ADD);
        };
        driver.Then([type, next, hasEditor = HasEditor(type)](HWND picker) {
            PickCommand(picker, type);
            if (!hasEditor)
                next();
        });
        if (HasEditor(type))
            driver.Then([type, next](HWND editor) {
                FillAndConfirm(editor, type);
                next();
            });
    }
    ASSERT_EQ(actionEditor.DoModal(), IDOK);
    EXPECT_EQ(driver.Pending(), 0u);
    const std::vector<std::wstring> made = Contents(*action);
    std::string listed;
    for (const std::wstring& content : made)
        listed += std::string(content.begin(), content.end()) + "; ";
    ASSERT_EQ(made.size(), 25u) << listed;
    // The file, folder, vault file and generate-file commands show the path typed into their editors.
    for (int type : {11, 13, 14, 15, 16, 17, 18, 19, 23}) {
        const std::wstring& content = made[type - 1];
        EXPECT_NE(content.find(L"t" + std::to_wstring(type)), std::wstring::npos)
            << std::string(content.begin(), content.end());
    }
    EXPECT_EQ(made.back(), L"25 Variables ...");

    ActionStore store;
    store.actions.AddTail(std::move(action));
    ASSERT_TRUE(store.SaveActions(fixture.host.Vault().Get()));
    ActionStore loaded;
    ASSERT_TRUE(loaded.LoadActions(fixture.host.Vault().Get()));
    ASSERT_EQ(loaded.actions.GetCount(), 1);
    EXPECT_EQ(Contents(*loaded.actions.GetHead()), made);
}
