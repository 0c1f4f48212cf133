// The jump, registry, wait, shell and message command editors driven headless through their commands' Cmd::Edit:
// the fields in and out, the rules between their controls, and Cancel; every editor's caption and explanation.
#include <gtest/gtest.h>
#include <shlobj.h>
#include <shlwapi.h>
#include "admin/ActionLabelNames.h"
#include "commands/CmdRegistry.h"
#include "commands/CmdSendMsg.h"
#include "commands/CmdShell.h"
#include "commands/CmdWait.h"
#include "commands/ControlCommands.h"
#include "commands/PromptCommands.h"
#include "editors/EditorIds.h"
#include "EditorFixture.h"

namespace {
// Ends each name with a semicolon, so an empty list gives "" and the order of the names is part of
// the comparison.
std::wstring Names(const CList<CString>& names)
{
    std::wstring joined;
    for (POSITION position = names.GetHeadPosition(); position;)
        joined += std::wstring(names.GetNext(position).GetString()) + L";";
    return joined;
}

// Returns the offset of the lowest checked button from the first id, or -1 when none is checked.
// The ids of the group must be consecutive.
int CheckedOf(HWND dialog, int first, int count)
{
    for (int i = 0; i < count; ++i)
        if (Checked(dialog, first + i))
            return i;
    return -1;
}
}  // namespace

// Conditions are numbered 0 to 6 in the order of their buttons: always, =, >, >=, !=, exists as
// local, exists in vault. The two Exists conditions have no right operand, so its edit, its menu
// button and Match case are disabled for them. Each case opens a stored jump, may click one
// condition, and presses OK.
TEST(JumpEditor, TheConditionsTheirGroupsAndTheLabel)
{
    struct Case {
        const char* reason;
        // NoCondition, the state of a new jump, opens as condition 0 and is stored as 0 by OK.
        int condition;
        // The opposite of the Match case box: true opens with the box cleared, and OK with a
        // checked box stores false.
        bool noCase;
        const wchar_t* label;
        // The editor looks for the stored label in three steps: an equal name, then the first that
        // begins with it whatever its case, and failing both it adds the name. "Lab" becomes
        // "Label2" when that exists but stays "Lab" beside "Start" alone; "lbl" takes "LBL" only
        // when no "lbl" is there.
        std::vector<const wchar_t*> labels;  // ActionLabelNames
        int click;                            // the condition whose button is clicked, or -1
        bool matchCase;                       // "Match case" set before OK (when enabled)
        // at opening
        int checkedAtOpening;
        bool rightEnabledAtOpening;
        bool matchCaseAtOpening;
        std::wstring labelAtOpening;
        // after the click
        bool rightEnabledAfterClick;
        // after OK
        int condition_out;
        // Opening with an Exists condition does not lose the stored operand: "b" is still there
        // after a click on =. Clicking Exists in vault empties it, so OK stores "".
        std::wstring right_out;
        // Clicking an Exists condition also clears Match case, so a jump stored with false comes
        // back as true.
        bool noCase_out;
        // ALWAYS leaves out the operands and NO_CASE, although the command still holds "a", "b"
        // and the flag. After EXISTS IN VAULT two blanks remain where the right operand would
        // stand.
        std::wstring content;
    } cases[] = {
        {"a new jump: Always, Match case cleared", CmdJump::NoCondition, true, L"", {L"End"}, -1, false,
         0, true, false, L"", true, 0, L"b", true, L"IF  ALWAYS  THEN GOTO "},
        {"Exists as local disables the right side; = enables it and clears the Exists button", 5, false, L"End",
         {L"End"}, 1, true, 5, false, true, L"End", true, 1, L"b", false, L"IF a = b THEN GOTO End"},
        {"Exists in vault clears the operators, the right operand and Match case", 1, false, L"End", {L"End"}, 6,
         false, 1, true, true, L"End", false, 6, L"", true, L"IF a EXISTS IN VAULT  NO_CASE THEN GOTO End"},
        {"a label that is gone: the first that begins with it", 4, true, L"Lab", {L"Start", L"Label2"}, -1, false, 4,
         true, false, L"Label2", true, 4, L"b", true, L"IF a != b NO_CASE THEN GOTO Label2"},
        {"no label begins with it: the name is added and selected", 2, true, L"Lab", {L"Start"}, -1, false, 2, true,
         false, L"Lab", true, 2, L"b", true, L"IF a > b NO_CASE THEN GOTO Lab"},
        {"the equal label before one that differs in case", 3, true, L"lbl", {L"LBL", L"lbl"}, -1, false, 3, true,
         false, L"lbl", true, 3, L"b", true, L"IF a >= b NO_CASE THEN GOTO lbl"},
        {"the equal label, whichever way the list sorts the two", 3, true, L"lbl", {L"lbl", L"LBL"}, -1, false, 3, true,
         false, L"lbl", true, 3, L"b", true, L"IF a >= b NO_CASE THEN GOTO lbl"},
        {"without an equal label the prefix ignores case", 3, true, L"lbl", {L"LBL"}, -1, false, 3, true, false, L"LBL",
         true, 3, L"b", true, L"IF a >= b NO_CASE THEN GOTO LBL"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        // The label list is shared by the whole program and is read when the editor opens, so each
        // case replaces it before Edit.
        ActionLabelNames.assign(c.labels.begin(), c.labels.end());
        CmdJump& command = fixture.Make<CmdJump>();
        command.condition = c.condition;
        command.ignoreCase = c.noCase;
        command.label = c.label;
        command.left = L"a";
        command.right = L"b";
        DialogDriver driver;
        // -2 differs from the -1 that CheckedOf returns for no checked button, so a step that did
        // not run cannot pass for an empty group.
        int checkedAtOpening = -2;
        bool rightEnabledAtOpening = false, matchCaseAtOpening = false, rightEnabledAfterClick = false;
        std::wstring labelAtOpening;
        bool matchCaseMenuFollows = true;
        driver.Then([&](HWND dialog) {
            checkedAtOpening = CheckedOf(dialog, IDC_JUMP_CONDITION, 7);
            rightEnabledAtOpening = Enabled(dialog, IDC_JUMP_RIGHT);
            // The menu button and Match case must both be in the same state as the right operand's
            // edit, whichever that is.
            matchCaseMenuFollows = Enabled(dialog, IDC_JUMP_RIGHT_MENU) == rightEnabledAtOpening &&
                                   Enabled(dialog, IDC_JUMP_MATCH_CASE) == rightEnabledAtOpening;
            matchCaseAtOpening = Checked(dialog, IDC_JUMP_MATCH_CASE);
            // Read before the click, so it shows which label the search at opening settled on.
            labelAtOpening = DialogDriver::Text(dialog, IDC_JUMP_LABELS);
            if (c.click >= 0)
                ClickButton(dialog, IDC_JUMP_CONDITION + c.click);
            rightEnabledAfterClick = Enabled(dialog, IDC_JUMP_RIGHT);
            if (c.matchCase)
                ::CheckDlgButton(dialog, IDC_JUMP_MATCH_CASE, BST_CHECKED);
            // Checked inside the step, because the buttons exist only while the dialog is open. A
            // click must clear the old condition's button, even when it moves between the
            // operators and the Exists pair.
            if (c.click >= 0) {
                EXPECT_EQ(CheckedOf(dialog, IDC_JUMP_CONDITION, 7), c.click) << c.reason << ": one button checked";
            }
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(checkedAtOpening, c.checkedAtOpening) << c.reason;
        EXPECT_EQ(rightEnabledAtOpening, c.rightEnabledAtOpening) << c.reason;
        EXPECT_TRUE(matchCaseMenuFollows) << c.reason << ": the right operand's \"->\" and Match case follow it";
        EXPECT_EQ(matchCaseAtOpening, c.matchCaseAtOpening) << c.reason;
        EXPECT_EQ(labelAtOpening, c.labelAtOpening) << c.reason;
        // Without a click this is the state at opening once more.
        EXPECT_EQ(rightEnabledAfterClick, c.rightEnabledAfterClick) << c.reason;
        EXPECT_EQ(command.condition, c.condition_out) << c.reason;
        EXPECT_EQ(command.left, L"a") << c.reason;
        EXPECT_EQ(std::wstring(command.right.GetString()), c.right_out) << c.reason;
        EXPECT_EQ(command.ignoreCase, c.noCase_out) << c.reason;
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.content) << c.reason;
    }
    // Leaves no labels behind for the tests that run later in the same process.
    ActionLabelNames.clear();
}

// The kinds are 0 for String, 1 for Binary and 2 for DWORD; a new command holds 3, which opens as
// String and is stored as 0. Binary has a button that is hidden and disabled, so a binary command
// keeps its kind unless the user picks one of the other two.
TEST(RegistryEditor, TheKindsAndTheContent)
{
    struct Case {
        const char* reason;
        int kind;
        int click;  // the kind whose button is clicked, or -1
        // The offset of the checked button among String and DWORD, or -1 when neither is checked,
        // as for a binary command.
        int visibleCheckedAtOpening;
        int kind_out;
        const wchar_t* content;
    } cases[] = {
        {"a new command shows String", 3, -1, 0, 0, L"HKEY_CURRENT_USER\\Software\\Velmar\\Count : 42 (String)"},
        {"DWORD chosen", 0, 2, 0, 2, L"HKEY_CURRENT_USER\\Software\\Velmar\\Count : 42 (DWORD)"},
        {"binary shows no visible button and OK keeps it", 1, -1, -1, 1,
         L"HKEY_CURRENT_USER\\Software\\Velmar\\Count : 42 (Binary)"},
        {"binary, then String chosen", 1, 0, -1, 0, L"HKEY_CURRENT_USER\\Software\\Velmar\\Count : 42 (String)"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        CmdRegistry& command = fixture.Make<CmdRegistry>();
        command.kind = c.kind;
        // Differs from the key typed later, so the value shown at opening and the value stored by
        // OK are told apart.
        command.keyPath = L"HKEY_CURRENT_USER\\Software\\Velmar\\Old";
        DialogDriver driver;
        int visibleChecked = -2;
        // Both start as true, so the checks for false below hold only if the dialog step has run.
        bool binaryShown = true, binaryEnabled = true;
        std::wstring keyShown;
        driver.Then([&](HWND dialog) {
            // Looks at the two visible buttons only; the hidden one at offset 1 is left out on
            // purpose, and a binary command yields -1.
            visibleChecked = Checked(dialog, IDC_REG_KIND + 0) ? 0 : Checked(dialog, IDC_REG_KIND + 2) ? 2 : -1;
            binaryShown = Visible(dialog, IDC_REG_KIND + 1);
            binaryEnabled = Enabled(dialog, IDC_REG_KIND + 1);
            keyShown = DialogDriver::Text(dialog, IDC_REG_KEY);
            if (c.click >= 0)
                ClickButton(dialog, IDC_REG_KIND + c.click);
            ::SetDlgItemTextW(dialog, IDC_REG_KEY, L"HKEY_CURRENT_USER\\Software\\Velmar\\Count");
            ::SetDlgItemTextW(dialog, IDC_REG_VALUE, L"42");
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(visibleChecked, c.visibleCheckedAtOpening) << c.reason;
        EXPECT_FALSE(binaryShown) << c.reason;
        EXPECT_FALSE(binaryEnabled) << c.reason;
        EXPECT_EQ(keyShown, L"HKEY_CURRENT_USER\\Software\\Velmar\\Old") << c.reason;
        EXPECT_EQ(command.kind, c.kind_out) << c.reason;
        EXPECT_EQ(command.value, L"42") << c.reason;
        // The content is rebuilt from the new key, value and kind, with the kind's name in
        // parentheses.
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.content) << c.reason;
    }
}

// The path label follows the selected condition, at opening and after each choice: entries 0 and 1
// name a file, entry 2 a registry value. The path itself is not touched by the change of
// condition.
TEST(WaitEditor, TheConditionListAndThePathLabel)
{
    struct Case {
        const char* reason;
        // The index in the condition list, or NotChosen for a new command. OK without a choice
        // turns NotChosen into 0, since the first entry is selected at opening.
        int condition;
        const wchar_t* choose;  // or null
        // Compared as a whole, so the entries, their order and the selected text are all covered.
        ComboState atOpening;
        std::wstring labelAtOpening;
        std::wstring labelAfterChoice;
        int condition_out;
        const wchar_t* content;
    } cases[] = {
        {"a new command takes the first condition", CmdWait::NotChosen, nullptr,
         {{L"File is created", L"File is deleted", L"Registry value is set"}, L"File is created", true}, L"Filename:",
         L"Filename:", 0, L"WAIT until File is created"},
        {"the registry condition renames the path", 1, L"Registry value is set",
         {{L"File is created", L"File is deleted", L"Registry value is set"}, L"File is deleted", true}, L"Filename:",
         L"Registry value:", 2, L"WAIT until Registry value is set"},
        {"a stored registry condition", 2, L"File is created",
         {{L"File is created", L"File is deleted", L"Registry value is set"}, L"Registry value is set", true},
         L"Registry value:", L"Filename:", 0, L"WAIT until File is created"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        CmdWait& command = fixture.Make<CmdWait>();
        command.condition = c.condition;
        command.path = L"%root%\\counter.txt";
        DialogDriver driver;
        ComboState atOpening;
        std::wstring labelAtOpening, labelAfterChoice, pathShown;
        driver.Then([&](HWND dialog) {
            atOpening = ComboOf(dialog, IDC_WAIT_CONDITIONS);
            labelAtOpening = DialogDriver::Text(dialog, IDC_WAIT_PATH_LABEL);
            pathShown = DialogDriver::Text(dialog, IDC_WAIT_PATH);
            // A null choice leaves the selection of the opening, and the label read next must then
            // be unchanged.
            if (c.choose)
                ChooseText(dialog, IDC_WAIT_CONDITIONS, c.choose);
            labelAfterChoice = DialogDriver::Text(dialog, IDC_WAIT_PATH_LABEL);
            ::SetDlgItemTextW(dialog, IDC_WAIT_PATH, L"C:\\out\\done.txt");
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(atOpening, c.atOpening) << c.reason;
        EXPECT_EQ(labelAtOpening, c.labelAtOpening) << c.reason;
        EXPECT_EQ(labelAfterChoice, c.labelAfterChoice) << c.reason;
        // The variable is shown by name as it was stored, not replaced by its value.
        EXPECT_EQ(pathShown, L"%root%\\counter.txt") << c.reason;
        EXPECT_EQ(command.condition, c.condition_out) << c.reason;
        EXPECT_EQ(command.path, L"C:\\out\\done.txt") << c.reason;
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.content) << c.reason;
    }
}

// Mode 1 edits a single command line that is run by the system's command interpreter, mode 0 a
// verb, a file and parameters. In mode 1 the leading "/c " is taken off for display and put back
// by OK, so the user never sees it. Only the controls of the chosen mode are enabled.
TEST(ShellEditor, TheTwoModesAndTheCommandLineRoundTrip)
{
    // The expected interpreter path is built at run time, because the system folder differs
    // between machines. The comparison is exact, so the capital in "Cmd.exe" matters.
    wchar_t system[MAX_PATH] = {};
    ASSERT_TRUE(SUCCEEDED(::SHGetFolderPathW(nullptr, CSIDL_SYSTEM, nullptr, SHGFP_TYPE_CURRENT, system)));
    // Adds the backslash where needed and expects a buffer of MAX_PATH characters.
    ASSERT_TRUE(::PathAppendW(system, L"Cmd.exe"));
    const std::wstring interpreter = system;
    struct Case {
        const char* reason;
        int mode;
        const wchar_t* parameters;
        const wchar_t* clickMode;  // "line", "shell" or null
        // The switch is removed in either case, so "/C dir" shows "dir" and comes back as "/c
        // dir". Any other switch counts as part of the command: "/k echo x" is shown whole and
        // stored as "/c /k echo x".
        std::wstring commandLineShown;
        bool commandLineEnabled;  // after the click
        // Changing the mode carries nothing over. From mode 1 to 0 the verb, file and parameters
        // are stored empty, since they were not shown at opening; from mode 0 to 1 the command
        // line is empty and only "/c " is stored.
        std::wstring verb_out, file_out, parameters_out;
        int mode_out;
    } cases[] = {
        {"mode 1 shows the command line and stores it for the interpreter", 1, L"/c dir C:", nullptr, L"dir C:", true,
         L"Open", interpreter, L"/c dir C:", 1},
        {"a capital C is the same switch", 1, L"/C dir", nullptr, L"dir", true, L"Open", interpreter, L"/c dir", 1},
        {"another switch is shown whole", 1, L"/k echo x", nullptr, L"/k echo x", true, L"Open", interpreter,
         L"/c /k echo x", 1},
        {"mode 0 shows the verb, the file and the parameters", 0, L"-p", nullptr, L"", false, L"print",
         L"C:\\out\\a.pdf", L"-p", 0},
        {"Shell Command chosen in mode 1", 1, L"/c dir", L"shell", L"dir", false, L"", L"", L"", 0},
        {"Command Line chosen in mode 0", 0, L"-p", L"line", L"", true, L"Open", interpreter, L"/c ", 1},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        CmdShell& command = fixture.Make<CmdShell>();
        command.mode = c.mode;
        command.verb = L"print";
        command.file = L"C:\\out\\a.pdf";
        command.parameters = c.parameters;
        // Starts at 0, so that the click on the halt box below must bring it to 1.
        command.waitUntilDone = 0;
        DialogDriver driver;
        std::wstring commandLineShown, verbShown;
        std::vector<std::wstring> verbs;
        bool lineEnabled = false, othersFollow = false;
        driver.Then([&](HWND dialog) {
            commandLineShown = DialogDriver::Text(dialog, IDC_SHELL_COMMAND_LINE);
            verbs = DialogDriver::ComboEntries(dialog, IDC_SHELL_VERB);
            verbShown = DialogDriver::Text(dialog, IDC_SHELL_VERB);
            if (c.clickMode)
                ClickButton(dialog, std::wstring(c.clickMode) == L"line" ? IDC_SHELL_COMMAND_LINE_MODE
                                                                         : IDC_SHELL_COMMAND_MODE);
            lineEnabled = Enabled(dialog, IDC_SHELL_COMMAND_LINE);
            othersFollow = Enabled(dialog, IDC_SHELL_COMMAND_LINE_MENU) == lineEnabled;
            // The controls of mode 0 must each be in the opposite state to the command line; a
            // single one out of step makes the result false.
            for (int id : {IDC_SHELL_VERB, IDC_SHELL_FILE, IDC_SHELL_FILE_MENU, IDC_SHELL_PARAMETERS,
                           IDC_SHELL_PARAMETERS_MENU})
                othersFollow = othersFollow && Enabled(dialog, id) == !lineEnabled;
            ClickButton(dialog, IDC_SHELL_HALT);
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(commandLineShown, c.commandLineShown) << c.reason;
        EXPECT_EQ(verbs, (std::vector<std::wstring>{L"open", L"edit", L"print", L"explore"})) << c.reason;
        // In mode 1 the stored verb "print" is not shown, which is why a switch to mode 0 finds
        // the field blank.
        EXPECT_EQ(verbShown, c.mode == 1 ? L"" : L"print") << c.reason;
        EXPECT_EQ(lineEnabled, c.commandLineEnabled) << c.reason;
        EXPECT_TRUE(othersFollow) << c.reason;
        EXPECT_EQ(command.mode, c.mode_out) << c.reason;
        EXPECT_EQ(std::wstring(command.verb.GetString()), c.verb_out) << c.reason;
        EXPECT_EQ(std::wstring(command.file.GetString()), c.file_out) << c.reason;
        EXPECT_EQ(std::wstring(command.parameters.GetString()), c.parameters_out) << c.reason;
        EXPECT_EQ(command.waitUntilDone, 1) << c.reason;
        // Verb, file and parameters joined by single blanks; with all three empty the content is
        // two blanks.
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.verb_out + L" " + c.file_out + L" " + c.parameters_out) << c.reason;
    }
}

namespace {
// Sets up a message command whose recipients are partly gone: "olduser" and "Gone" are not in the
// vault, "Ann" and "Design" are. The user "Group:x" is there because its name looks like the
// prefix that marks groups in the list.
struct MessageFixture : EditorFixture {
    MessageFixture()
    {
        // The id is needed below to make Ann a member of Design.
        const long ann = host.Model().AddUser(L"Ann");
        host.Model().AddUser(L"Bob");
        host.Model().AddUser(L"Group:x");
        host.Model().AddGroup(L"Office", {});
        host.Model().AddGroup(L"Design", {ann});
        CmdSendMsg& made = Make<CmdSendMsg>();
        made.users.AddTail(L"olduser");
        made.users.AddTail(L"Ann");
        made.groups.AddTail(L"Design");
        made.groups.AddTail(L"Gone");
        made.subject = L"Released";
        made.message = L"See %NameOfSelectedFile%";
        // A marker that Cancel must leave and a confirmed OK must replace.
        made.SetContent(L"kept");
    }
    // The cast holds because the constructor makes the CmdSendMsg first; a command made before it
    // would become the head of the list.
    CmdSendMsg& Command() { return static_cast<CmdSendMsg&>(*action.commands.GetHead()); }
};

// The entries of the recipients' list, or only the selected ones.
std::vector<std::wstring> EntriesOf(HWND dialog, bool selectedOnly)
{
    std::vector<std::wstring> selected;
    const HWND list = ::GetDlgItem(dialog, IDC_MSG_TO);
    const int count = static_cast<int>(::SendMessageW(list, LB_GETCOUNT, 0, 0));
    for (int i = 0; i < count; ++i) {
        // LB_GETSEL returns a positive number for a selected entry, 0 for an unselected one and -1
        // on error, so the test skips the last two.
        if (selectedOnly && ::SendMessageW(list, LB_GETSEL, i, 0) <= 0)
            continue;
        // LB_GETTEXT is not told the size of the buffer, so the entries used here must stay below
        // 200 characters.
        wchar_t text[200] = {};
        ::SendMessageW(list, LB_GETTEXT, i, reinterpret_cast<LPARAM>(text));
        selected.push_back(text);
    }
    return selected;
}

// Selects or clears the entry with the text, as the user's change is reported.
void SelectEntry(HWND dialog, const wchar_t* text, bool select)
{
    // A list box does not notify its parent when its selection is changed by a message.
    // LBN_SELCHANGE is therefore sent by hand; without it the dialog would not learn of the change
    // and OK would keep its old state.
    const HWND list = ::GetDlgItem(dialog, IDC_MSG_TO);
    // The search compares whole entries and ignores case. The text must be in the list: a failed
    // search gives -1, and LB_SETSEL takes -1 as all entries.
    const int index = static_cast<int>(::SendMessageW(list, LB_FINDSTRINGEXACT, -1, reinterpret_cast<LPARAM>(text)));
    ::SendMessageW(list, LB_SETSEL, select, index);
    ::SendMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_MSG_TO, LBN_SELCHANGE), reinterpret_cast<LPARAM>(list));
}
}  // namespace

// Follows the selection from two valid recipients to none and on to two others, reading the state
// of OK at each stage. The prefixes "User:" and "Group:" in the list decide where a name is stored
// on OK.
TEST(MessageEditor, TheRecipientsTheStaleNamesAndTheOkRule)
{
    MessageFixture fixture;
    DialogDriver driver;
    std::vector<std::wstring> entries, selectedAtOpening;
    // Each flag starts as the opposite of what is expected, so none of the checks can pass unless
    // the step has run.
    bool okAtOpening = false, okWithout = true, okAgain = false;
    std::wstring subjectShown;
    driver.Then([&](HWND dialog) {
        entries = EntriesOf(dialog, false);
        selectedAtOpening = EntriesOf(dialog, true);
        okAtOpening = Enabled(dialog, IDOK);
        subjectShown = DialogDriver::Text(dialog, IDC_MSG_SUBJECT);
        // Design and Ann are the only names selected at opening, so clearing both leaves no
        // recipient and OK must go grey.
        SelectEntry(dialog, L"Group:Design", false);
        SelectEntry(dialog, L"User:Ann", false);
        okWithout = Enabled(dialog, IDOK);
        // Only the first prefix is taken off, so this entry is stored as the user "Group:x".
        SelectEntry(dialog, L"User:Group:x", true);
        SelectEntry(dialog, L"Group:Office", true);
        okAgain = Enabled(dialog, IDOK);
        ::SetDlgItemTextW(dialog, IDC_MSG_SUBJECT, L"Done");
        ::SetDlgItemTextW(dialog, IDC_MSG_TEXT, L" at last");
        DialogDriver::Press(dialog, IDOK);
    });
    CmdSendMsg& command = fixture.Command();
    ASSERT_TRUE(command.Edit(nullptr));
    // The entries are sorted, groups before users, and not in the order they were added: Office
    // went in before Design. Admin comes with the test host, and the two stale names are not
    // offered.
    EXPECT_EQ(entries, (std::vector<std::wstring>{L"Group:Design", L"Group:Office", L"User:Admin", L"User:Ann",
                                                  L"User:Bob", L"User:Group:x"}));
    EXPECT_EQ(selectedAtOpening, (std::vector<std::wstring>{L"Group:Design", L"User:Ann"}));
    EXPECT_EQ(subjectShown, L"Released");
    EXPECT_TRUE(okAtOpening);
    EXPECT_FALSE(okWithout) << "no recipient";
    EXPECT_TRUE(okAgain);
    // The new selection replaces the stored names, so Design no longer appears.
    EXPECT_EQ(Names(command.groups), L"Office;");
    EXPECT_EQ(Names(command.users), L"Group:x;") << "a user whose name looks like a group stays a user";
    EXPECT_EQ(command.subject, L"Done");
    EXPECT_EQ(command.message, L" at last");
    // Subject and message are joined without a separator; the blank comes from the message " at
    // last".
    EXPECT_EQ(command.GetContent(), L"Done at last");
}

// Stale names are removed from the command itself while the editor opens, so Cancel does not bring
// them back. Without a complete listing the editor cannot tell which names are stale, and it then
// keeps them all.
TEST(MessageEditor, StaleNamesGoAtOpeningEvenOnCancelButNotWhenTheListingFailed)
{
    struct Case {
        const char* reason;
        const wchar_t* failing;  // the host call that fails, or null
        // What the command holds after Cancel. Users and groups are judged separately: when the
        // user listing fails, "olduser" stays but the group "Gone" is still dropped.
        std::wstring users, groups;
        // The names kept after a failed listing are also added to the list and selected, so the
        // user can see them and clear them.
        std::vector<std::wstring> selected;
    } cases[] = {
        {"the vault's names decide", nullptr, L"Ann;", L"Design;", {L"Group:Design", L"User:Ann"}},
        {"a failed user listing keeps and offers every chosen user", L"GetNextUser", L"olduser;Ann;", L"Design;",
         {L"Group:Design", L"User:Ann", L"User:olduser"}},
        {"a failed group listing keeps every chosen group", L"GetFirstGroupPosition", L"Ann;", L"Design;Gone;",
         {L"Group:Design", L"Group:Gone", L"User:Ann"}},
    };
    for (const Case& c : cases) {
        MessageFixture fixture;
        // Set after the fixture has filled the vault and before Edit, so the failure falls on the
        // listing done at opening.
        if (c.failing)
            fixture.host.FailNext(c.failing, E_FAIL);
        DialogDriver driver;
        std::vector<std::wstring> selected;
        driver.Then([&](HWND dialog) {
            selected = EntriesOf(dialog, true);
            DialogDriver::Press(dialog, IDCANCEL);
        });
        CmdSendMsg& command = fixture.Command();
        EXPECT_FALSE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(selected, c.selected) << c.reason;
        EXPECT_EQ(Names(command.users), c.users) << c.reason;
        EXPECT_EQ(Names(command.groups), c.groups) << c.reason;
        // Cancel leaves the other fields and the content alone; only the recipients may have
        // changed.
        EXPECT_EQ(command.subject, L"Released") << c.reason;
        EXPECT_EQ(command.GetContent(), L"kept") << c.reason;
    }
}

// Runs the ten commands through their base class, opening each editor and cancelling it, and
// compares the texts character by character, including double blanks and blanks at the end.
TEST(CommandEditors, EachShowsItsCaptionAndExplanation)
{
    // One fixture serves all cases, because the table below keeps the addresses of the commands
    // made with it; it must outlive the loop.
    EditorFixture fixture;
    struct Case {
        Cmd* command;
        const wchar_t* caption;
        const wchar_t* explanation;
    } cases[] = {
        {&fixture.Make<CmdEditBox>(), L"Edit box",
         L"Enter a text string to prompt the user when the edit box appears. Select which defined variable to store "
         L"the returned answer in. Include variables in the string by enclosing them with % signs."},
        {&fixture.Make<CmdComboBox>(), L"ComboBox",
         L"Enter a text string to prompt the user when the combo box appears. Select which defined variable to store "
         L"the returned answer in. Add which answers should be selectable to the user. Include variables by "
         L"enclosing them with % signs. "},
        {&fixture.Make<CmdOkMsgBox>(), L"MessageBox string",
         L"Enter a text string to show when the messagebox appears. Include defined variables in the string by "
         L"enclosing them with % signs. (Ex. \"The file %filename% has been generated\" )."},
        {&fixture.Make<CmdYesNoBox>(), L"Yes-No MessageBox",
         L"Enter a text string to prompt the user when the dialog appears. Select which defined variable to store "
         L"the returned answer in. Add which answers should be returned when the user selects \"Yes\" or \"No\" in "
         L"the dialog."},
        {&fixture.Make<CmdLabel>(), L"Label", L"Enter a name for the label.  (Used with the \"Jump\" command)."},
        {&fixture.Make<CmdJump>(), L"Conditional jump dialog",
         L"Select which variable conditions should be true to make the script jump to the defined label name."},
        {&fixture.Make<CmdRegistry>(), L"Write Registry Value",
         L"Enter the full registry key name and the value to update the key with. Include defined variables by "
         L"enclosing them with % signs. (Ex. \"Updated %UpdateDate%\" )"},
        {&fixture.Make<CmdWait>(), L"Wait",
         L"Select what action should cause the script to halt. Enter the exact path to a file or registry key. "
         L"Include variables by enclosing them with % signs. (Ex. %root%\\counter.txt )."},
        {&fixture.Make<CmdShell>(), L"Shell Execute",
         L"Enter system command that should be called (optional) and exact path to the file that should be executed "
         L"when shell execute is activated. Enter any optional parameters that should be sent to the file."},
        {&fixture.Make<CmdSendMsg>(), L"Send message", L"Select one or more user and/or group to send message to."},
    };
    for (const Case& c : cases) {
        DialogDriver driver;
        std::wstring caption, explanation;
        driver.Then([&](HWND dialog) {
            // GetWindowTextW cuts the text to 199 characters and the terminator, more than any
            // caption here needs.
            wchar_t text[200] = {};
            ::GetWindowTextW(dialog, text, 200);
            caption = text;
            explanation = DialogDriver::Text(dialog, IDC_EXPLANATION);
            DialogDriver::Press(dialog, IDCANCEL);
        });
        // Set just before Edit, so the last check shows that opening and cancelling did not
        // rebuild the content.
        c.command->SetContent(L"kept");
        // The command's type is printed on failure, since the cases carry no reason text to tell
        // them apart.
        EXPECT_FALSE(c.command->Edit(nullptr)) << c.command->GetType();
        EXPECT_EQ(caption, c.caption);
        EXPECT_EQ(explanation, c.explanation) << c.command->GetType();
        EXPECT_EQ(c.command->GetContent(), L"kept");
    }
}
