// The card variables editor driven headless through CmdSetCardVar::Edit over the test host's card variables: the
// destination list and its selection, the radio buttons, the checks of OK, the configuration lines and Cancel.
#include <gtest/gtest.h>
#include "commands/CmdSetCardVar.h"
#include "editors/EditorIds.h"
#include "CComboBoxEx.h"
#include "EditorFixture.h"
#include "MessageBoxAnswers.h"
#include "PopupMenuAnswers.h"

namespace {
// Three card variables of the three first types.
struct CardEditorFixture : EditorFixture {
    // The variables must be in the host's model before Edit runs, because the editor's list is
    // read from there. The other cases lean on their types: type 1 takes any text, type 2 refuses
    // "12a" and type 3 accepts "1.5".
    CardEditorFixture()
    {
        RegisterEditorClasses();
        host.Model().AddVariable(L"Description", 1, 0);
        host.Model().AddVariable(L"Part No", 2, 0);
        host.Model().AddVariable(L"Weight", 3, 0);
    }
    // Makes a further command on every call, so a case calls it once and keeps the reference. The
    // content "c" is a marker: it survives a refused OK, while a confirmed one replaces it with
    // "Variables ...".
    CmdSetCardVar& Command()
    {
        CmdSetCardVar& command = Make<CmdSetCardVar>();
        command.SetContent(L"c");
        return command;
    }
};

// Writes each entry as its text, a colon and its item data, for example "Part No:2", so that one
// comparison covers the order, the names and the types.
std::vector<std::wstring> Destinations(HWND dialog)
{
    CComboBoxEx list(::GetDlgItem(dialog, IDC_CARD_DESTINATION));
    std::vector<std::wstring> items;
    for (int i = 0; i < list.GetCount(); ++i)
        items.push_back(std::wstring(list.GetItemText(i).GetString()) + L":" +
                        std::to_wstring(static_cast<int>(list.GetItemData(i))));
    return items;
}

// Gives an empty string when nothing is selected, which the list reports as a negative index.
std::wstring Selected(HWND dialog)
{
    CComboBoxEx list(::GetDlgItem(dialog, IDC_CARD_DESTINATION));
    const int selected = list.GetCurSel();
    // The temporary string behind GetString lives until the end of this statement, long enough for
    // the returned std::wstring to copy it.
    return selected < 0 ? L"" : list.GetItemText(selected).GetString();
}

// Puts a semicolon after each name, the last included, so an empty list gives "" and a list with
// one empty name gives ";".
std::wstring Names(const CList<CString>& names)
{
    std::wstring joined;
    // GetNext moves the position on, so the loop header has no step; the position becomes null
    // after the last name.
    for (POSITION position = names.GetHeadPosition(); position;)
        joined += std::wstring(names.GetNext(position).GetString()) + L";";
    return joined;
}
}  // namespace

// Confirms without touching any control, so what the command holds afterwards is what the editor
// selected at opening. A destination needs both name and type to match: "Weight" stored with type
// 2 finds no entry, because the vault's Weight has type 3, and OK then stores an empty name and
// type 0.
TEST(CardVariablesEditor, TheDestinationListAndItsSelection)
{
    struct Case {
        const char* reason;
        const wchar_t* storedName;
        int storedType;
        std::wstring selectedAtOpening;
        std::wstring name_out;
        int type_out;
    } cases[] = {
        {"a new command takes the first card variable", L"", 0, L"Description", L"Description", 1},
        {"the stored variable of its type is selected", L"Part No", 2, L"Part No", L"Part No", 2},
        {"a destination that is gone selects none", L"Part Number", 2, L"", L"", 0},
        {"the name with another type selects none", L"Weight", 2, L"", L"", 0},
    };
    for (const Case& c : cases) {
        CardEditorFixture fixture;
        CmdSetCardVar& command = fixture.Command();
        command.variableName = c.storedName;
        command.variableType = c.storedType;
        // A value of this form is not checked against the destination's type, so OK goes through
        // for the integer Part No as well.
        command.value = L"%Count%";
        DialogDriver driver;
        std::vector<std::wstring> items;
        std::wstring selected;
        // The step is queued before Edit, which returns only once the dialog has closed. It writes
        // to the locals by reference, so they must outlive that call.
        driver.Then([&](HWND dialog) {
            items = Destinations(dialog);
            selected = Selected(dialog);
            DialogDriver::Press(dialog, IDOK);
        });
        // A failed assertion leaves the whole test, so the cases after it do not run.
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(items, (std::vector<std::wstring>{L"Description:1", L"Part No:2", L"Weight:3"})) << c.reason;
        EXPECT_EQ(selected, c.selectedAtOpening) << c.reason;
        EXPECT_EQ(command.variableName, c.name_out.c_str()) << c.reason;
        EXPECT_EQ(command.variableType, c.type_out) << c.reason;
        EXPECT_EQ(command.GetContent(), L"Variables ...") << c.reason;
    }
}

// A vault without card variables is a normal state and stays silent, whereas a failed call shows
// one message. The editor still opens with an empty list either way and can be cancelled.
TEST(CardVariablesEditor, AVaultWithoutCardVariablesAndAFailingWalk)
{
    struct Case {
        const char* reason;
        bool variables;
        const wchar_t* failing;  // the vault call that fails once, or null
        std::vector<std::wstring> boxes;
    } cases[] = {
        {"no card variables: an empty list and no message", false, nullptr, {}},
        {"the first position fails", true, L"GetFirstVariablePosition", {L"Unexpected error. [0x80004005]"}},
        {"the walk fails", true, L"GetNextVariable", {L"Unexpected error. [0x80004005]"}},
    };
    for (const Case& c : cases) {
        // The plain fixture is used because CardEditorFixture would fill the vault with its three
        // variables; the editor classes therefore have to be registered here.
        EditorFixture fixture;
        RegisterEditorClasses();
        if (c.variables)
            fixture.host.Model().AddVariable(L"Part No", 2, 0);
        // Set before Edit, since the vault is walked while the editor opens. E_FAIL is 0x80004005,
        // the code the expected message ends with.
        if (c.failing)
            fixture.host.FailNext(c.failing, E_FAIL);
        CmdSetCardVar& command = fixture.Make<CmdSetCardVar>();
        MessageBoxAnswers boxes;
        // One answer is queued for each expected message, ahead of Edit, so that no box is left
        // waiting for a user.
        for (size_t i = 0; i < c.boxes.size(); ++i)
            boxes.Answer(IDOK);
        DialogDriver driver;
        // Starts with a dummy entry, so the list can only be found empty below if the dialog step
        // has run and replaced it.
        std::vector<std::wstring> items{L"?"};
        driver.Then([&](HWND dialog) {
            items = Destinations(dialog);
            DialogDriver::Press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(command.Edit(nullptr)) << c.reason;
        // Holds for the failing cases too, although their vault contains Part No: the variable
        // does not reach the list.
        EXPECT_TRUE(items.empty()) << c.reason;
        // Must be an assertion, because the loop below indexes the shown boxes by the expected
        // count.
        ASSERT_EQ(boxes.Shown().size(), c.boxes.size()) << c.reason;
        for (size_t i = 0; i < c.boxes.size(); ++i) {
            EXPECT_EQ(boxes.Shown()[i].text, c.boxes[i]) << c.reason;
            // The mask leaves only the icon bits. A vault failure shows the exclamation icon, a
            // refused OK the error icon.
            EXPECT_EQ(boxes.Shown()[i].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONEXCLAMATION)) << c.reason;
        }
    }
}

// Each case starts from target 1 with the path "old.txt", clicks a radio button, fills in the rest
// and sends OK. The refusals cover an empty or blank path for the chosen target and a value that
// does not convert to the type of the destination.
TEST(CardVariablesEditor, TheTargetsAndTheChecksOfOK)
{
    struct Case {
        const char* reason;
        int target;     // the radio button clicked: 0 selected file, 1 file with path, 2 folder with path
        const wchar_t* path;   // typed into the enabled path edit
        const wchar_t* destination;  // the card variable chosen
        const wchar_t* value;
        const wchar_t* refusal;  // the message of a refused OK, or null
    } cases[] = {
        {"a folder path of blanks is refused", 2, L"   ", L"Part No", L"12", L"You must enter a path to the target folder."},
        {"an empty file path is refused", 1, L"", L"Part No", L"12", L"You must enter a path to the target file."},
        {"'12a' does not convert to an integer", 0, nullptr, L"Part No", L"12a",
         L"Error, value entered doesn't match target variable type."},
        {"'%Count%' is not checked", 1, L"%PathToSelectedFile%", L"Part No", L"%Count%", nullptr},
        {"' 12 ' converts and is stored as typed", 2, L" C:\\Vault\\Parts ", L"Part No", L" 12 ", nullptr},
        {"a text takes anything", 0, nullptr, L"Description", L"12a", nullptr},
        {"'1.5' converts to floating point", 0, nullptr, L"Weight", L"1.5", nullptr},
    };
    for (const Case& c : cases) {
        CardEditorFixture fixture;
        CmdSetCardVar& command = fixture.Command();
        command.target = 1;
        command.filePath = L"old.txt";
        MessageBoxAnswers boxes;
        if (c.refusal)
            boxes.Answer(IDOK);
        DialogDriver driver;
        // In the order of the target numbers, so that c.target serves as the index.
        const int radios[] = {IDC_CARD_SELECTED_FILE, IDC_CARD_FILE_WITH_PATH, IDC_CARD_FOLDER_WITH_PATH};
        bool fileEnabled = false, folderEnabled = false, fileMenuEnabled = false, folderMenuEnabled = false;
        std::wstring fileAfterClick;
        driver.Then([&](HWND dialog) {
            ClickButton(dialog, radios[c.target]);
            // The states are read after the click and before any typing, so they show the effect
            // of the radio button alone.
            fileEnabled = Enabled(dialog, IDC_CARD_FILE_PATH);
            folderEnabled = Enabled(dialog, IDC_CARD_FOLDER_PATH);
            fileMenuEnabled = Enabled(dialog, IDC_CARD_FILE_PATH_MENU);
            folderMenuEnabled = Enabled(dialog, IDC_CARD_FOLDER_PATH_MENU);
            fileAfterClick = CWnd::WindowText(::GetDlgItem(dialog, IDC_CARD_FILE_PATH)).GetString();
            // Target 0 has no path edit of its own, and its cases carry a null path.
            if (c.target)
                ::SetDlgItemTextW(dialog, c.target == 1 ? IDC_CARD_FILE_PATH : IDC_CARD_FOLDER_PATH, c.path);
            ::SetDlgItemTextW(dialog, IDC_CARD_VALUE, c.value);
            CComboBoxEx list(::GetDlgItem(dialog, IDC_CARD_DESTINATION));
            // The destination is looked up by its text, so the cases do not depend on the order of
            // the list.
            for (int i = 0; i < list.GetCount(); ++i)
                if (list.GetItemText(i) == c.destination)
                    Choose(dialog, IDC_CARD_DESTINATION, i);
            // A refused OK leaves the editor open for the Cancel that follows.
            ::SendMessageW(dialog, WM_COMMAND, IDOK, 0);
            // Closes the editor after a refusal. After an accepted OK it changes nothing: Edit
            // still returns true.
            DialogDriver::Press(dialog, IDCANCEL);
        });
        const bool confirmed = command.Edit(nullptr);
        EXPECT_EQ(confirmed, c.refusal == nullptr) << c.reason;
        EXPECT_EQ(fileEnabled, c.target == 1) << c.reason;
        EXPECT_EQ(fileMenuEnabled, c.target == 1) << c.reason;
        EXPECT_EQ(folderEnabled, c.target == 2) << c.reason;
        EXPECT_EQ(folderMenuEnabled, c.target == 2) << c.reason;
        EXPECT_EQ(fileAfterClick, c.target == 1 ? L"old.txt" : L"") << c.reason << ": a disabled path is emptied";
        if (c.refusal) {
            ASSERT_EQ(boxes.Shown().size(), 1u) << c.reason;
            EXPECT_EQ(boxes.Shown()[0].text, c.refusal) << c.reason;
            EXPECT_EQ(boxes.Shown()[0].flags & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR)) << c.reason;
            // Compared after both the refused OK and the Cancel, so neither may have written to
            // the command.
            EXPECT_EQ(command.target, 1) << c.reason << ": nothing changes";
            EXPECT_EQ(command.filePath, L"old.txt") << c.reason;
            EXPECT_EQ(command.GetContent(), L"c") << c.reason;
        } else {
            EXPECT_EQ(command.target, c.target) << c.reason;
            // The chosen path is stored with its blanks, as in " C:\Vault\Parts ", and the path of
            // the other target ends up empty.
            EXPECT_EQ(command.filePath, c.target == 1 ? c.path : L"") << c.reason;
            EXPECT_EQ(command.folderPath, c.target == 2 ? c.path : L"") << c.reason;
            EXPECT_EQ(command.value, c.value) << c.reason;
            EXPECT_EQ(command.variableName, c.destination) << c.reason;
            EXPECT_EQ(command.GetContent(), L"Variables ...") << c.reason;
        }
    }
}

// The edit holds one configuration per line. "Default", an empty line, a line of two blanks and "
// Large " become two names, Default and Large; at opening the stored names are joined by CR LF
// with none after the last.
TEST(CardVariablesEditor, TheConfigurationLines)
{
    struct Case {
        const char* reason;
        std::vector<const wchar_t*> stored;
        // Null and empty differ: null leaves the edit alone, while "" clears it and so empties the
        // stored list.
        const wchar_t* typed;  // null: left as shown
        bool ok;
        std::wstring shown;
        std::wstring stored_out;
    } cases[] = {
        {"blank and empty lines are dropped, the others trimmed", {}, L"Default\r\n\r\n  \r\n Large ", true, L"",
         L"Default;Large;"},
        {"a carriage return or a line feed alone also ends a name", {}, L"Default\nLarge\rSmall", true, L"",
         L"Default;Large;Small;"},
        {"the stored lines are shown joined and kept", {L"Default", L"Large"}, nullptr, true, L"Default\r\nLarge",
         L"Default;Large;"},
        {"an empty text stores no configuration", {L"Default"}, L"", true, L"Default", L""},
        {"Cancel keeps the list", {L"Default"}, L"Other", false, L"Default", L"Default;"},
    };
    for (const Case& c : cases) {
        CardEditorFixture fixture;
        CmdSetCardVar& command = fixture.Command();
        command.value = L"%Count%";
        for (const wchar_t* name : c.stored)
            command.configurations.AddTail(name);
        DialogDriver driver;
        std::wstring shown;
        driver.Then([&](HWND dialog) {
            shown = DialogDriver::Text(dialog, IDC_CARD_CONFIGURATIONS);
            if (c.typed)
                ::SetDlgItemTextW(dialog, IDC_CARD_CONFIGURATIONS, c.typed);
            DialogDriver::Press(dialog, c.ok ? IDOK : IDCANCEL);
        });
        EXPECT_EQ(command.Edit(nullptr), c.ok) << c.reason;
        EXPECT_EQ(shown, c.shown) << c.reason;
        // Checked after Cancel as well, where the list must still hold "Default" although "Other"
        // was typed.
        EXPECT_EQ(Names(command.configurations), c.stored_out) << c.reason;
    }
}

// The selection from 2 to 3 in "n=x" covers the "x" alone, so the variable picked from the menu
// takes its place and "n=" stays.
TEST(CardVariablesEditor, TheValueArrowReplacesTheSelection)
{
    CardEditorFixture fixture;
    // Adds a user variable for the arrow's menu, unlike the card variables that the fixture puts
    // into the vault's model.
    fixture.AddVariable(L"Count");
    CmdSetCardVar& command = fixture.Command();
    command.value = L"n=x";
    PopupMenuAnswers menus;
    // The answer is queued before the click, because the menu asks for it as soon as it opens.
    menus.Answer(1000);  // the first user variable
    DialogDriver driver;
    driver.Then([&](HWND dialog) {
        ::SendDlgItemMessageW(dialog, IDC_CARD_VALUE, EM_SETSEL, 2, 3);
        DialogDriver::Click(dialog, IDC_CARD_VALUE_MENU);
        DialogDriver::Press(dialog, IDOK);
    });
    ASSERT_TRUE(command.Edit(nullptr));
    EXPECT_EQ(command.value, L"n=%Count%");
}
