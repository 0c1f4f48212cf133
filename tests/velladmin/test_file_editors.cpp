// The file, folder, vault file and generate-file command editors driven headless through their commands'
// Cmd::Edit: the fields in and out with the content texts, the options, the "->" of a path, the browse buttons,
// Cancel, and every editor's caption and explanation; IsLocalComputerName.
#include <gtest/gtest.h>
#include <cwctype>
#include <functional>
#include "commands/CmdGenerateFile.h"
#include "commands/FileCommands.h"
#include "commands/LocalComputerName.h"
#include "commands/VaultFileCommands.h"
#include "editors/EditorIds.h"
#include "CWnd.h"
#include "EditorFixture.h"
#include "FileDialogAnswers.h"
#include "PopupMenuAnswers.h"

namespace {
// Each path command's fields, joined with "|", flags as 0 or 1.
std::wstring FieldsOf(const Cmd& command)
{
    // Copies a CString into a std::wstring, so that the parts can be joined with + and two results
    // compared with ==.
    auto text = [](const CString& value) { return std::wstring(value.GetString()); };
    // The casts below are unchecked, so each case must name the class that belongs to its type
    // value; a mismatched pair would read the wrong members without any error.
    switch (command.GetType()) {
    case CmdCopyFileType: {
        const auto& c = static_cast<const CmdCopyFile&>(command);
        return text(c.source) + L"|" + text(c.destination);
    }
    case CmdMoveFileType: {
        const auto& c = static_cast<const CmdMoveFile&>(command);
        return text(c.oldName) + L"|" + text(c.newName);
    }
    case CmdDeleteFileType: {
        const auto& c = static_cast<const CmdDeleteFile&>(command);
        return text(c.path) + L"|" + (c.deleteFromVault ? L"1" : L"0");
    }
    case CmdCreateFolderType:
        return text(static_cast<const CmdCreateFolder&>(command).folderPath);
    case CmdMoveFolderType: {
        const auto& c = static_cast<const CmdMoveFolder&>(command);
        return text(c.oldName) + L"|" + text(c.newName);
    }
    case CmdGetFileType: {
        const auto& c = static_cast<const CmdGetFile&>(command);
        return text(c.path) + L"|" + (c.alsoWhenOlder ? L"1" : L"0");
    }
    case CmdLockFileType:
        return text(static_cast<const CmdLockFile&>(command).path);
    case CmdUnlockFileType: {
        const auto& c = static_cast<const CmdUnlockFile&>(command);
        return text(c.path) + L"|" + text(c.comment) + L"|" + (c.overwriteLatest ? L"1" : L"0");
    }
    case CmdGenerateFileType: {
        const auto& c = static_cast<const CmdGenerateFile&>(command);
        // The output comes before the template here, the reverse of the content text, which reads
        // template -> output. The two options are printed as numbers and not mapped to 0 or 1, so
        // a stored value such as 2 would show up in a comparison.
        return text(c.outputPath) + L"|" + text(c.templatePath) + L"|" + text(c.fileNameVariable) + L"|" +
               std::to_wstring(c.useCounter) + L"|" + std::to_wstring(c.append);
    }
    default:
        // A type without a case yields "?", which equals none of the expected strings in the
        // tables. CancelChangesNothing only compares before with after, so a type added to
        // kPathTypes needs its own case above for that test to see its fields.
        return L"?";
    }
}

// Puts the fields into a path command.
void Fill(Cmd& command, const wchar_t* first, const wchar_t* second, bool flag)
{
    // The second text and the flag are ignored by the types that have no place for them, so
    // callers can pass the same arguments for every path type. Generate-file has no case; its
    // tests set the fields directly.
    switch (command.GetType()) {
    case CmdCopyFileType:
        static_cast<CmdCopyFile&>(command).source = first;
        static_cast<CmdCopyFile&>(command).destination = second;
        break;
    case CmdMoveFileType:
        static_cast<CmdMoveFile&>(command).oldName = first;
        static_cast<CmdMoveFile&>(command).newName = second;
        break;
    case CmdDeleteFileType:
        static_cast<CmdDeleteFile&>(command).path = first;
        static_cast<CmdDeleteFile&>(command).deleteFromVault = flag;
        break;
    case CmdCreateFolderType:
        static_cast<CmdCreateFolder&>(command).folderPath = first;
        break;
    case CmdMoveFolderType:
        static_cast<CmdMoveFolder&>(command).oldName = first;
        static_cast<CmdMoveFolder&>(command).newName = second;
        break;
    case CmdGetFileType:
        static_cast<CmdGetFile&>(command).path = first;
        static_cast<CmdGetFile&>(command).alsoWhenOlder = flag;
        break;
    case CmdLockFileType:
        static_cast<CmdLockFile&>(command).path = first;
        break;
    case CmdUnlockFileType:
        static_cast<CmdUnlockFile&>(command).path = first;
        static_cast<CmdUnlockFile&>(command).comment = second;
        static_cast<CmdUnlockFile&>(command).overwriteLatest = flag;
        break;
    }
}

// The option control of an editor that has one (0 for none): the check box, or the second radio button.
int OptionOf(int type)
{
    // Callers use the result both as a control id and as a truth value, hence 0 for the types
    // without an option. For the get command this is the radio button that stands for a set flag;
    // IDC_GET_IF_MISSING is the one that clears it.
    return type == CmdDeleteFileType ? IDC_DELETE_FROM_VAULT
         : type == CmdUnlockFileType ? IDC_OVERWRITE_LATEST
         : type == CmdGetFileType    ? IDC_GET_IF_EARLIER
                                     : 0;
}

// Tells which editors have the IDC_SECOND field and its IDC_SECOND_MENU button. For check-in the
// second field holds the comment, not a path.
bool HasSecond(int type)
{
    return type == CmdCopyFileType || type == CmdMoveFileType || type == CmdMoveFolderType || type == CmdUnlockFileType;
}

// The types whose editors share IDC_PATH and IDC_PATH_MENU, so that one loop can drive them all.
// The generate-file editor has its own control ids and is tested separately.
const int kPathTypes[] = {CmdCopyFileType,   CmdMoveFileType, CmdDeleteFileType, CmdCreateFolderType, CmdMoveFolderType,
                          CmdGetFileType,    CmdLockFileType, CmdUnlockFileType};
}  // namespace

// Each case stores s1 and d1, lets the dialog report what it shows, types s2 and d2 and confirms.
// Different texts going in and coming out make a value that was not loaded or not stored visible.
TEST(FileEditors, TheFieldsAndOptionsInAndOutWithTheContentText)
{
    struct Case {
        const char* reason;
        int type;
        // The flag that Fill stores before the editor opens; it has no effect for types without an
        // option.
        bool flagIn;
        bool clickOption;    // the option's control is clicked (the get editor: the other radio button)
        // The expected state of the control that OptionOf names, read before anything is clicked;
        // false for the types that have none.
        bool optionAtOpening;
        // The fields after OK in the order FieldsOf joins them: "s2|d2|1" for check-in is path,
        // comment, overwrite flag.
        std::wstring fields_out;
        std::wstring content;
    } cases[] = {
        {"copy: source => destination", CmdCopyFileType, false, false, false, L"s2|d2", L"s2 => d2"},
        {"move file: old -> new", CmdMoveFileType, false, false, false, L"s2|d2", L"s2 -> d2"},
        {"delete without the vault flag opens cleared; checking it stores the flag", CmdDeleteFileType, false, true,
         false, L"s2|1", L"DELETE s2 FROM_VAULT"},
        {"delete with the vault flag; clearing it", CmdDeleteFileType, true, true, true, L"s2|0", L"DELETE s2"},
        {"create folder: the path", CmdCreateFolderType, false, false, false, L"s2", L"s2"},
        {"move folder: old -> new", CmdMoveFolderType, false, false, false, L"s2|d2", L"s2 -> d2"},
        {"get with the when-earlier flag opens on the second button; the first chosen clears it", CmdGetFileType,
         true, true, true, L"s2|0", L"s2"},
        {"get without the flag; the second button chosen sets it", CmdGetFileType, false, true, false, L"s2|1", L"s2"},
        {"get with the flag kept", CmdGetFileType, true, false, true, L"s2|1", L"s2"},
        {"check out: the path", CmdLockFileType, false, false, false, L"s2", L"s2"},
        {"check in: path, comment and the overwrite flag", CmdUnlockFileType, false, true, false, L"s2|d2|1", L"s2"},
        {"check in with the overwrite flag kept", CmdUnlockFileType, true, false, true, L"s2|d2|1", L"s2"},
    };
    for (const Case& c : cases) {
        // A new fixture for each case keeps the commands and variables of one case out of the
        // next.
        EditorFixture fixture;
        Cmd& command = fixture.AddCommand(c.type, L"c");
        command.SetVault(fixture.host.Vault().Get());
        Fill(command, L"s1", L"d1", c.flagIn);
        DialogDriver driver;
        std::wstring pathShown, secondShown;
        bool optionAtOpening = false;
        // The answer has to be queued before Edit is called, because Edit returns only after the
        // dialog has been closed. The lambda captures by reference, so the locals it fills are
        // declared ahead of it and read after Edit.
        driver.Then([&](HWND dialog) {
            pathShown = DialogDriver::Text(dialog, IDC_PATH);
            // Types without a second field report "d1" themselves, so the check after Edit can be
            // the same for every type.
            secondShown = HasSecond(c.type) ? DialogDriver::Text(dialog, IDC_SECOND) : L"d1";
            const int option = OptionOf(c.type);
            // The test for 0 comes first, so that Checked is not asked about a control that does
            // not exist.
            optionAtOpening = option && Checked(dialog, option);
            ::SetDlgItemTextW(dialog, IDC_PATH, L"s2");
            if (HasSecond(c.type))
                ::SetDlgItemTextW(dialog, IDC_SECOND, L"d2");
            // A check box toggles on each click, but a radio button that is already chosen stays
            // chosen. A get command with flagIn true opens on IDC_GET_IF_EARLIER, so the other
            // button has to be clicked to reach "s2|0"; with flagIn false, clicking the option
            // itself gives "s2|1".
            if (c.clickOption)
                ClickButton(dialog, c.type == CmdGetFileType && c.flagIn ? IDC_GET_IF_MISSING : option);
            DialogDriver::Press(dialog, IDOK);
        });
        // ASSERT leaves the whole test and not just this case, so after a refused Edit the later
        // cases do not run. The reason text tells which case it was.
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(pathShown, L"s1") << c.reason;
        EXPECT_EQ(secondShown, L"d1") << c.reason;
        EXPECT_EQ(optionAtOpening, c.optionAtOpening) << c.reason;
        EXPECT_EQ(FieldsOf(command), c.fields_out) << c.reason;
        // The content text does not carry every field: get shows "s2" with the flag set or
        // cleared, and check-in leaves out its comment and flag. Those are covered only by the
        // FieldsOf comparison.
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.content) << c.reason;
    }
}

TEST(FileEditors, CancelChangesNothing)
{
    for (int type : kPathTypes) {
        EditorFixture fixture;
        Cmd& command = fixture.AddCommand(type, L"c");
        command.SetVault(fixture.host.Vault().Get());
        // The flag starts as true so that the click below has something to clear; a cancelled
        // editor that stored its controls anyway would then differ in the flag as well as in the
        // path.
        Fill(command, L"s1", L"d1", true);
        const std::wstring before = FieldsOf(command);
        DialogDriver driver;
        driver.Then([&](HWND dialog) {
            ::SetDlgItemTextW(dialog, IDC_PATH, L"typed");
            // With the flag set, the get editor opens on its second button, so the first one is
            // clicked to make a real change. The check boxes of the other types simply toggle.
            if (OptionOf(type))
                ClickButton(dialog, type == CmdGetFileType ? IDC_GET_IF_MISSING : OptionOf(type));
            DialogDriver::Press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(command.Edit(nullptr)) << type;
        EXPECT_EQ(FieldsOf(command), before) << type;
        // The content is still the "c" given to AddCommand and not a text built from s1 and d1,
        // which shows that a cancelled Edit does not rebuild it either.
        EXPECT_EQ(command.GetContent(), L"c") << type;
    }
}

TEST(FileEditors, TheArrowsInsertIntoTheirOwnField)
{
    // Item 103 of the variable menu inserts "%PathToSelectedFile%" at the caret of the button's field.
    for (int type : kPathTypes) {
        EditorFixture fixture;
        Cmd& command = fixture.AddCommand(type, L"c");
        command.SetVault(fixture.host.Vault().Get());
        Fill(command, L"a", L"b", false);
        // Stands in for the popup menus. The answers are used up in the order the arrow buttons
        // are clicked: 103 for the path, then 104 for the second field.
        PopupMenuAnswers menus;
        menus.Answer(103);
        // Queued only where a second arrow will be clicked, so that the number of answers matches
        // the number of menus opened.
        if (HasSecond(type))
            menus.Answer(104);
        DialogDriver driver;
        // The carets are put at different places to show that the text goes in at the caret and
        // not always at one end: position 0 in "a" gives "%PathToSelectedFile%a", position 1 in
        // "b" gives "b%NameOfCurrentFolder%".
        driver.Then([&](HWND dialog) {
            ::SendDlgItemMessageW(dialog, IDC_PATH, EM_SETSEL, 0, 0);
            DialogDriver::Click(dialog, IDC_PATH_MENU);
            if (HasSecond(type)) {
                ::SendDlgItemMessageW(dialog, IDC_SECOND, EM_SETSEL, 1, 1);
                DialogDriver::Click(dialog, IDC_SECOND_MENU);
            }
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << type;
        const std::wstring fields = FieldsOf(command);
        // For types with a single field there is no "|", so find returns npos and substr takes the
        // whole string.
        EXPECT_EQ(fields.substr(0, fields.find(L'|')), L"%PathToSelectedFile%a") << type;
        if (HasSecond(type)) {
            // The expected text is 22 characters long, and cutting there drops the "|0" that
            // follows the comment of a check-in command.
            EXPECT_EQ(fields.substr(fields.find(L'|') + 1, 22), L"b%NameOfCurrentFolder%") << type;
        }
    }
}

// The texts are compared character by character, spacing and punctuation included, so a change to
// an editor's wording has to be made in this table too. Each dialog is only read and then
// cancelled, which is why Edit is expected to return false.
TEST(FileEditors, CaptionsAndExplanations)
{
    const struct {
        int type;
        const wchar_t* caption;
        const wchar_t* explanation;
    } cases[] = {
        {CmdCopyFileType, L"Copy file",
         L"Enter the exact path to the source file and destination file. Include defined variables by enclosing them "
         L"with % signs. (Ex. C:\\Backup\\%filename%)."},
        {CmdMoveFileType, L"Move file",
         L"Enter the exact path and name of the file that is to be renamed. Enter the new filename (withouth path). "
         L"Include defined variables by enclosing them with % signs. (Ex. c:\\Vault\\%oldfile% )."},
        {CmdDeleteFileType, L"Delete file",
         L"Enter the filename and full path of the file that is to be deleted. Include defined variables by enclosing "
         L"them with % signs. (Ex. %currentpath%\\temp.txt )."},
        {CmdCreateFolderType, L"Create folder",
         L"Enter the exact path and name to the new folder. Include defined variables by enclosing them with % signs. "
         L"(Ex. C:\\Vault\\Projects\\%foldername%)."},
        {CmdMoveFolderType, L"Move folder",
         L"Enter the exact path and name of the local source folder and local target folder. Include defined variables "
         L"by enclosing them with % signs. (Ex. c:\\backup\\%project% )."},
        {CmdGetFileType, L"Get file",
         L"Enter the full path including filename of the file to get latest version of. Include defined variables by "
         L"enclosing them with % signs. (Ex. %root%\\template.txt )."},
        {CmdLockFileType, L"Check out file",
         L"Enter the full path and filename of the file that is to be checked out. Include defined variables by "
         L"enclosing them with % signs. (Ex. %root%\\template.txt )."},
        {CmdUnlockFileType, L"Check in file",
         L"Enter the full path and filename of the file that is to be checked in. (Note that if the file contains "
         L"checked out references these will also become checked in with this command). Include defined variables by "
         L"enclosing them with % signs."},
        {CmdGenerateFileType, L"Generate parameter file",
         L"Enter the exact path to the file that should act as template. Any variables definitions in the template "
         L"(enclosed with % signs), will be replaced at runtime with the current variable value. Static text in the "
         L"template will be copied to the output file."},
    };
    for (const auto& c : cases) {
        EditorFixture fixture;
        Cmd& command = fixture.AddCommand(c.type, L"c");
        DialogDriver driver;
        std::wstring caption, explanation;
        driver.Then([&](HWND dialog) {
            // The caption is the text of the dialog window itself, while the explanation is read
            // from a control inside it.
            caption = CWnd::WindowText(dialog).GetString();
            explanation = DialogDriver::Text(dialog, IDC_EXPLANATION);
            DialogDriver::Press(dialog, IDCANCEL);
        });
        EXPECT_FALSE(command.Edit(nullptr));
        EXPECT_EQ(caption, c.caption) << c.type;
        EXPECT_EQ(explanation, c.explanation) << c.type;
    }
}

// Covers what happens between opening and OK: the typed paths are read first, then the browse
// buttons and boxes are pressed as the case asks, and the stored fields are compared at the end.
TEST(GenerateFileEditor, TheBrowseButtonsTheOptionsAndThePicker)
{
    struct Case {
        const char* reason;
        std::vector<const wchar_t*> variables;
        // An empty name stands for a command that has not been given a variable yet.
        const wchar_t* storedVariable;
        int counter, append;
        const wchar_t* templateAnswer;  // null: the template's browse button is not pressed; "": dismissed
        const wchar_t* outputAnswer;
        bool clickCounter, clickAppend;
        // In the order of FieldsOf: output, template, variable, counter, append.
        std::wstring fields_out;
        std::wstring content;
    } cases[] = {
        {"a chosen template replaces the typed one; the output kept", {L"OutName"}, L"OutName", 0, 0,
         L"C:\\Templates\\new.txt", nullptr, false, false, L"C:\\out.txt|C:\\Templates\\new.txt|OutName|0|0",
         L"C:\\Templates\\new.txt -> C:\\out.txt"},
        {"a dismissed file dialog keeps the template; a chosen output replaces it", {L"OutName"}, L"OutName", 1, 1,
         L"", L"D:\\param.txt", false, false, L"D:\\param.txt|C:\\tpl.txt|OutName|1|1",
         L"C:\\tpl.txt -> D:\\param.txt"},
        {"the boxes cleared and set", {L"OutName"}, L"OutName", 1, 0, nullptr, nullptr, true, true,
         L"C:\\out.txt|C:\\tpl.txt|OutName|0|1", L"C:\\tpl.txt -> C:\\out.txt"},
        {"without run-time variables the picker is disabled and no name is stored", {}, L"", 0, 0, nullptr,
         nullptr, false, false, L"C:\\out.txt|C:\\tpl.txt||0|0", L"C:\\tpl.txt -> C:\\out.txt"},
        {"a new command takes the first variable", {L"Beta", L"Alpha"}, L"", 0, 0, nullptr, nullptr, false, false,
         L"C:\\out.txt|C:\\tpl.txt|Alpha|0|0", L"C:\\tpl.txt -> C:\\out.txt"},
    };
    for (const Case& c : cases) {
        EditorFixture fixture;
        // Beta is added before Alpha in the last case, yet Alpha is expected to be stored: the
        // first variable is the first one in sorted order, not the first one added.
        for (const wchar_t* name : c.variables)
            fixture.AddVariable(name);
        CmdGenerateFile& command = fixture.Make<CmdGenerateFile>();
        command.outputPath = L"C:\\out.txt";
        command.templatePath = L"C:\\tpl.txt";
        command.fileNameVariable = c.storedVariable;
        command.useCounter = c.counter;
        command.append = c.append;
        FileDialogAnswers files;
        // Tests the pointer and not the text, so an empty string still queues an answer, namely a
        // dismissed dialog. The template's answer must be queued before the output's, because the
        // buttons are pressed in that order below.
        if (c.templateAnswer)
            files.Choose(c.templateAnswer);
        if (c.outputAnswer)
            files.Choose(c.outputAnswer);
        DialogDriver driver;
        bool counterShown = false, appendShown = false;
        std::wstring templateShown, outputShown;
        driver.Then([&](HWND dialog) {
            // Everything shown is read before the first click, since the browse buttons and boxes
            // change the same controls.
            counterShown = Checked(dialog, IDC_GEN_COUNTER);
            appendShown = Checked(dialog, IDC_GEN_APPEND);
            templateShown = DialogDriver::Text(dialog, IDC_GEN_TEMPLATE);
            outputShown = DialogDriver::Text(dialog, IDC_GEN_OUTPUT);
            if (c.templateAnswer)
                DialogDriver::Click(dialog, IDC_GEN_TEMPLATE_BROWSE);
            if (c.outputAnswer)
                DialogDriver::Click(dialog, IDC_GEN_OUTPUT_BROWSE);
            // A click toggles the box: in the third case the counter goes from 1 to 0 and append
            // from 0 to 1, which ends in "|0|1".
            if (c.clickCounter)
                ClickButton(dialog, IDC_GEN_COUNTER);
            if (c.clickAppend)
                ClickButton(dialog, IDC_GEN_APPEND);
            DialogDriver::Press(dialog, IDOK);
        });
        ASSERT_TRUE(command.Edit(nullptr)) << c.reason;
        EXPECT_EQ(counterShown, c.counter != 0) << c.reason;
        EXPECT_EQ(appendShown, c.append != 0) << c.reason;
        EXPECT_EQ(templateShown, L"C:\\tpl.txt") << c.reason;
        EXPECT_EQ(outputShown, L"C:\\out.txt") << c.reason;
        EXPECT_EQ(FieldsOf(command), c.fields_out) << c.reason;
        EXPECT_EQ(std::wstring(command.GetContent().GetString()), c.content) << c.reason;
    }
}

TEST(GenerateFileEditor, TheFileDialogsAskedFor)
{
    EditorFixture fixture;
    CmdGenerateFile& command = fixture.Make<CmdGenerateFile>();
    command.SetContent(L"c");
    FileDialogAnswers files;
    // One dismissal for each of the two browse buttons pressed below.
    files.Dismiss().Dismiss();
    DialogDriver driver;
    HWND editor = nullptr;
    driver.Then([&](HWND dialog) {
        // The handle is kept for the owner check after Edit has returned. By then the window is
        // closed, so only the handle's value may be compared.
        editor = dialog;
        DialogDriver::Click(dialog, IDC_GEN_TEMPLATE_BROWSE);
        DialogDriver::Click(dialog, IDC_GEN_OUTPUT_BROWSE);
        DialogDriver::Press(dialog, IDCANCEL);
    });
    EXPECT_FALSE(command.Edit(nullptr));
    EXPECT_EQ(command.GetContent(), L"c");
    // Must stay an ASSERT: the loop below indexes entries 0 and 1, which would be out of range if
    // fewer dialogs had been shown.
    ASSERT_EQ(files.Shown().size(), 2u);
    const DWORD templateFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_OVERWRITEPROMPT | OFN_EXPLORER;
    const DWORD outputFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST;
    for (size_t i = 0; i < 2; ++i) {
        const FileDialogRequest& shown = files.Shown()[i];
        // Both buttons ask for an open dialog, the one for the output file included.
        EXPECT_TRUE(shown.open) << i;
        EXPECT_EQ(shown.owner, editor) << i;
        EXPECT_EQ(shown.defaultExtension, L"acn") << i;
        EXPECT_EQ(shown.filter, L"All files (*.*) | *.*||") << i;
        // Only the flags in the mask are compared, so others may be set freely.
        // OFN_ALLOWMULTISELECT is in the mask but in neither expected value, so it must be clear
        // for both. For the output, OFN_OVERWRITEPROMPT must be clear too, while OFN_EXPLORER must
        // be set.
        EXPECT_EQ(shown.flags & (templateFlags | OFN_ALLOWMULTISELECT), i == 0 ? templateFlags : outputFlags | OFN_EXPLORER)
            << i;
    }
}

TEST(IsLocalComputerName, ThisComputerInAnyLetterCase)
{
    wchar_t buffer[101] = {};
    // The size goes in as the room in characters and comes back as the length without the
    // terminating null, so the string built from buffer and size holds exactly the name.
    DWORD size = 100;
    ASSERT_TRUE(GetComputerNameW(buffer, &size));
    std::wstring name(buffer, size), lower(name), upper(name);
    for (wchar_t& ch : lower)
        ch = static_cast<wchar_t>(std::towlower(ch));
    for (wchar_t& ch : upper)
        ch = static_cast<wchar_t>(std::towupper(ch));
    // The name with an "x" appended shows that the whole name is compared and not just its
    // beginning. The last entry presumes that the computer running the test is not itself called
    // "other".
    const struct {
        std::wstring name;
        bool local;
    } cases[] = {{name, true}, {lower, true}, {upper, true}, {L"", false}, {name + L"x", false}, {L"other", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsLocalComputerName(c.name.c_str()), c.local) << std::string(c.name.begin(), c.name.end());
    // Kept out of the table because a std::wstring cannot be built from a null pointer.
    EXPECT_FALSE(IsLocalComputerName(nullptr));
}
