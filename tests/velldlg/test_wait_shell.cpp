// The wait and shell commands inside action runs: the waiting dialog driven headless, the shell's verbs,
// and command lines that a value from outside must not change.
#include <gtest/gtest.h>
#include <windows.h>
#include <shellapi.h>
#include <fstream>
#include "DialogDriver.h"
#include "commands/PromptCommands.h"
#include "RunFixture.h"
#include "SavedRegistryValue.h"
#include "runtime/RuntimeIds.h"
#include "commands/CmdShell.h"
#include "commands/CmdWait.h"

namespace {

bool Exists(const std::wstring& path)
{
    return ::GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

// This test program: a program other than the command interpreter that leaves a trace, since GoogleTest
// writes its report to the path of its last --gtest_output, even when no test is chosen.
std::wstring ThisProgram()
{
    wchar_t path[MAX_PATH];
    return std::wstring(path, ::GetModuleFileNameW(nullptr, path, MAX_PATH));
}

// Waits for a file that a program started without waiting makes; false when it never comes.
bool Appears(const std::wstring& path)
{
    for (int i = 0; i < 600 && !Exists(path); ++i)
        ::Sleep(50);
    return Exists(path);
}

void Touch(const std::wstring& path)
{
    HANDLE file = ::CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    ::CloseHandle(file);
}

}  // namespace

TEST(Wait, EndsWhenTheConditionHoldsAndFailsOnCancel)
{
    RunFixture run;
    const std::wstring folder = run.root.Path();
    Touch(folder + L"\\present.txt");
    run.AddVariable(L"folder", Variable::StaticString, folder.c_str());
    CmdWait& wait = run.AddCommand<CmdWait>();
    DialogDriver driver;
    const auto nothing = [](HWND) {};

    struct Case {
        const char* reason;
        int condition;
        const wchar_t* path;
        const wchar_t* expectedText;
    };
    const Case cases[] = {
        {"an existing file, found through a wildcard", CmdWait::FileCreated, L"%folder%\\pres*.txt",
         L" to be created"},
        {"deletion of a path that matches nothing", CmdWait::FileDeleted, L"%folder%\\absent.txt", L" to be deleted"},
        {"a condition never chosen", CmdWait::NotChosen, L"%folder%", L""},
    };
    for (const Case& c : cases) {
        wait.condition = c.condition;
        wait.path = c.path;
        driver.Then(nothing);
        run.Run();
        driver.Then(nothing);
        EXPECT_TRUE(wait.Execute(run.data)) << c.reason;
        const std::wstring expanded = std::wstring(c.path).replace(0, 8, folder);
        EXPECT_EQ(driver.LastText(IDC_WAIT_TEXT), L"Waiting for " + expanded + c.expectedText) << c.reason;
    }

    // Cancel wins even when the condition became true in the same pass.
    wait.condition = CmdWait::FileCreated;
    wait.path = L"%folder%\\present.txt";
    driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDCANCEL); });
    EXPECT_FALSE(wait.Execute(run.data));

    // A file that does not exist yet: the wait goes on until Cancel.
    wait.path = L"%folder%\\later.txt";
    driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDCANCEL); });
    EXPECT_FALSE(wait.Execute(run.data));
}

TEST(Wait, RegistryValueCountsWhenItHoldsAText)
{
    RunFixture run;
    HKEY key = nullptr;
    ASSERT_EQ(::RegCreateKeyW(HKEY_CURRENT_USER, L"Software\\DvVellWaitTest", &key), ERROR_SUCCESS);
    ::RegSetValueExW(key, L"Empty", 0, REG_SZ, reinterpret_cast<const BYTE*>(L""), sizeof(wchar_t));
    ::RegSetValueExW(key, L"Set", 0, REG_SZ, reinterpret_cast<const BYTE*>(L"1"), 2 * sizeof(wchar_t));
    ::RegCloseKey(key);
    CmdWait& wait = run.AddCommand<CmdWait>();
    wait.condition = CmdWait::RegistryValueSet;
    DialogDriver driver;

    wait.path = L"HKEY_CURRENT_USER\\Software\\DvVellWaitTest\\Set";
    driver.Then([](HWND) {});
    EXPECT_TRUE(wait.Execute(run.data));
    const wchar_t* unset[] = {L"HKEY_CURRENT_USER\\Software\\DvVellWaitTest\\Empty",
                              L"HKEY_CURRENT_USER\\Software\\DvVellWaitTest\\Missing"};
    for (const wchar_t* path : unset) {
        wait.path = path;
        driver.Then([](HWND dialog) { DialogDriver::Press(dialog, IDCANCEL); });
        EXPECT_FALSE(wait.Execute(run.data)) << "an empty or missing value is not set: only Cancel ends the wait";
    }
    ::RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\DvVellWaitTest");
}

TEST(Wait, LeavesOtherWindowsMessagesQueued)
{
    RunFixture run;
    HWND other = ::CreateWindowW(L"STATIC", L"other", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
    ::PostMessageW(other, WM_USER + 7, 0, 0);
    CmdWait& wait = run.AddCommand<CmdWait>();
    wait.condition = CmdWait::FileDeleted;
    wait.path = L"C:\\no such folder\\x";
    DialogDriver driver;
    driver.Then([](HWND) {});
    EXPECT_TRUE(wait.Execute(run.data));
    MSG message;
    EXPECT_TRUE(::PeekMessageW(&message, other, WM_USER + 7, WM_USER + 7, PM_REMOVE));
    ::DestroyWindow(other);
}

TEST(Shell, VerbTable)
{
    struct Case {
        const wchar_t* verb;
        ULONG mask;
        const char* reason;
    };
    const Case cases[] = {
        {L"open", 0, "in the table"},
        {L"PRINT", 0, "compared without letter case"},
        {L"Edit", 0, "in the table"},
        {L"properties", SEE_MASK_INVOKEIDLIST, "outside the table: no class-name bit without a class name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ShellVerbMask(c.verb), c.mask) << c.reason;
}

TEST(Shell, ExploreOpensTheFolderOfTheFile)
{
    struct Case {
        const wchar_t* file;
        const wchar_t* folder;
        const char* reason;
    };
    const Case cases[] = {
        {L"C:\\Work\\part.txt", L"C:\\Work", "the folder that holds the file"},
        {L"C:\\part.txt", L"C:\\", "the root of the drive, not its current folder"},
        {L"part.txt", L"", "a bare name has no folder"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ExploreFolder(c.file), c.folder) << c.reason;
}

TEST(Shell, RunsTheCommandLineAndWaitsForIt)
{
    RunFixture run;
    const std::wstring out = run.root.Path() + L"\\out.txt";
    run.AddVariable(L"out", Variable::StaticString, out.c_str());
    CmdShell& shell = run.AddCommand<CmdShell>();
    shell.verb = L"  Open ";
    shell.file = L"cmd.exe";
    shell.parameters = L"/c echo done> \"%out%\"";
    shell.waitUntilDone = 1;
    shell.mode = 1;
    run.Run();
    EXPECT_TRUE(Exists(out)) << "the command ran before the command returned";
}

TEST(Shell, RefusesAnOutsideValueThatCouldChangeTheCommandLine)
{
    RunFixture run;
    const std::wstring folder = run.root.Path();
    run.AddVariable(L"folder", Variable::StaticString, folder.c_str());
    run.AddVariable(L"name", Variable::RuntimeValue, L"");
    CmdEditBox& ask = run.AddCommand<CmdEditBox>();
    ask.variableName = L"name";
    CmdShell& shell = run.AddCommand<CmdShell>();
    shell.verb = L"open";
    shell.file = L"C:\\windows\\system32\\cmd.exe";
    shell.parameters = L"/c echo x> \"%folder%\\%name%.txt\"";
    shell.waitUntilDone = 1;

    struct Case {
        const wchar_t* answer;
        const wchar_t* created;
        const char* reason;
    };
    const std::wstring injected = L"a.txt\" & echo y> \"" + folder + L"\\b";
    const Case cases[] = {
        {L"plain", L"plain.txt", "an answer without quotes or line breaks is used"},
        {injected.c_str(), L"b.txt", "a quote in the answer would end the quoting"},
    };
    DialogDriver driver;
    for (const Case& c : cases) {
        driver.Then([&](HWND dialog) {
            ::SetDlgItemTextW(dialog, IDC_ANSWER, c.answer);
            DialogDriver::Press(dialog, IDOK);
        });
        run.Run();
        EXPECT_EQ(Exists(folder + L"\\" + c.created), c.answer == std::wstring(L"plain")) << c.reason;
    }
    EXPECT_FALSE(Exists(folder + L"\\a.txt"));

    run.action.variables.GetTail()->SetValue(L"c\nd");
    EXPECT_TRUE(shell.Execute(run.data) == false) << "a line break in an outside value";
}

// The command interpreter, however it is named, and the batch files it runs: a value from outside that
// holds one of its special characters is refused, quoted or not; a plain one passes.
TEST(Shell, OutsideValuesReachTheInterpreterOnlyWithoutItsSpecialCharacters)
{
    RunFixture run;
    const std::wstring folder = run.root.Path();
    const std::wstring ran = folder + L"\\ran.txt", injected = folder + L"\\inj.txt";
    {
        const char line[] = "@echo %1> \"%~dp0ran.txt\"\r\n";
        HANDLE batch = CreateFileW((folder + L"\\echo.bat").c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
        ASSERT_NE(batch, INVALID_HANDLE_VALUE);
        DWORD written = 0;
        WriteFile(batch, line, sizeof(line) - 1, &written, nullptr);
        CloseHandle(batch);
    }
    wchar_t system[MAX_PATH];
    GetSystemDirectoryW(system, MAX_PATH);
    const std::wstring interpreter = std::wstring(system) + L"\\cmd.exe";
    run.AddVariable(L"folder", Variable::StaticString, folder.c_str());
    Variable& value = run.AddVariable(L"V", Variable::RuntimeValue, L"");
    CmdShell& shell = run.AddCommand<CmdShell>();
    shell.verb = L"open";
    shell.waitUntilDone = 1;
    run.data.action = &run.action;

    const std::wstring unquoted = L"/c echo %V%> \"%folder%\\ran.txt\"";
    const std::wstring quoted = L"/c echo \"%V%\"> \"%folder%\\ran.txt\"";
    const std::wstring ampersand = L"a & echo INJ> " + injected;
    const std::wstring quote = L"a\" & echo INJ> \"" + injected + L"\" & rem \"";
    const std::wstring dottedInterpreter = interpreter + L".";
    struct Case {
        const char* reason;
        std::wstring file, parameters, value;
        bool runs;
    };
    const Case cases[] = {
        {"a number", L"cmd.exe", unquoted, L"12", true},
        {"a folder with blanks", interpreter, quoted, L"C:\\a folder\\b", true},
        {"an unquoted ampersand", L"cmd.exe", unquoted, ampersand, false},
        {"a quote that ends the quoting", interpreter, quoted, quote, false},
        {"the interpreter named with a trailing dot", dottedInterpreter, unquoted, ampersand, false},
        {"the interpreter in other letters", L"CMD", unquoted, ampersand, false},
        {"a variable of the interpreter, expanded inside quotes", L"cmd.exe", quoted, L"%PATH%", false},
        {"delayed expansion", L"cmd.exe", quoted, L"!PATH!", false},
        {"a pipe", L"cmd.exe", unquoted, L"a | echo", false},
        {"parentheses and a caret", L"cmd.exe", quoted, L"(a^)", false},
        {"a batch file with a plain value", L"%folder%\\echo.bat", L"\"%V%\"", L"a value", true},
        {"a batch file and a quote", L"%folder%\\echo.bat", L"\"%V%\"", quote, false},
        {"a batch file named without its extension", L"%folder%\\echo", L"\"%V%\"", quote, false},
        {"a batch file of the other type, in capitals", L"%folder%\\ECHO.CMD", L"\"%V%\"", ampersand, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        DeleteFileW(ran.c_str());
        shell.file = c.file.c_str();
        shell.parameters = c.parameters.c_str();
        value.SetValue(c.value.c_str());
        EXPECT_EQ(shell.Execute(run.data), c.runs);
        EXPECT_EQ(Exists(ran), c.runs);
        EXPECT_FALSE(Exists(injected));
    }
}

// The guard looks at every part of a command line: the verb, the file and the parameters, for the
// interpreter and for any program run in the command-line form (mode 1).
TEST(Shell, GuardCoversVerbFileAndParametersOfEveryCommandLine)
{
    RunFixture run;
    const std::wstring folder = run.root.Path();
    const std::wstring program = ThisProgram();
    const std::wstring report = L"--gtest_filter=-* --gtest_output=xml:\"" + folder + L"\\";
    run.data.action = &run.action;
    struct Case {
        const char* reason;
        int mode;
        const wchar_t* verb;
        std::wstring file;
        std::wstring parameters;
        std::wstring value;  // the outside value of %v%
        const wchar_t* made;  // what the program makes when it runs
        bool runs;
    };
    const Case cases[] = {
        {"mode 1, another program, a plain value", 1, L"open", program, report + L"%v%.xml\"", L"plain", L"plain.xml",
         true},
        {"mode 1, another program, a quote in the parameters", 1, L"open", program, report + L"%v%.xml\"",
         L"a.xml\" " + report + L"params", L"params.xml", false},
        {"mode 1, a quote in the file", 1, L"open", L"%v%", report + L"file.xml\"", L"\"" + program + L"\"",
         L"file.xml", false},
        {"the interpreter, a quote in the verb", 0, L"open%v%", L"cmd.exe",
         L"/c echo x> \"" + folder + L"\\verb.txt\"", L"\"", L"verb.txt", false},
    };
    for (const Case& c : cases) {
        run.action.commands.RemoveAll();
        run.action.variables.RemoveAll();
        run.AddVariable(L"v", Variable::RuntimeValue, c.value.c_str());
        CmdShell& shell = run.AddCommand<CmdShell>();
        shell.verb = c.verb;
        shell.file = c.file.c_str();
        shell.parameters = c.parameters.c_str();
        shell.waitUntilDone = 1;
        shell.mode = c.mode;
        EXPECT_EQ(shell.Execute(run.data), c.runs) << c.reason;
        EXPECT_EQ(Exists(folder + L"\\" + c.made), c.runs) << c.reason;
    }
}

// Explore hands the folder that holds the file to the shell's class "Folder", whatever the letter case of
// the verb; the test gives that class an explore command that leaves a report in the folder it is given.
TEST(Shell, ExploreGoesThroughTheShellsFolderClass)
{
    RunFixture run;
    const std::wstring sub = run.root.Path() + L"\\Sub";
    ::CreateDirectoryW(sub.c_str(), nullptr);
    run.AddVariable(L"file", Variable::RuntimeValue, (sub + L"\\part.txt").c_str());
    run.data.action = &run.action;
    CmdShell& shell = run.AddCommand<CmdShell>();
    shell.verb = L"EXPLORE";
    shell.file = L"%file%";

    const wchar_t verbKey[] = L"Folder\\shell\\explore";
    HKEY probe = nullptr;
    const bool verbExisted = ::RegOpenKeyExW(HKEY_CLASSES_ROOT, verbKey, 0, KEY_READ, &probe) == ERROR_SUCCESS;
    if (verbExisted)
        ::RegCloseKey(probe);
    bool started = false;
    {
        SavedRegistryValue command(HKEY_CLASSES_ROOT, std::wstring(verbKey) + L"\\command", L"");
        command.Set(L"\"" + ThisProgram() + L"\" --gtest_filter=-* \"--gtest_output=xml:%1\\explored.xml\"");
        started = shell.Execute(run.data);
        Appears(sub + L"\\explored.xml");
    }
    if (!verbExisted)
        ::RegDeleteTreeW(HKEY_CLASSES_ROOT, verbKey);
    EXPECT_TRUE(started);
    EXPECT_TRUE(Exists(sub + L"\\explored.xml")) << "the folder of the file is what the shell opens";
    EXPECT_FALSE(Exists(sub + L"\\part.txt\\explored.xml"));
}
