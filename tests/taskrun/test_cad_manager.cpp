// The CAD application manager against the simulated application: start and close, the command line, the
// start-up add-ins, macros with their retries and watchdog, and the documents' save and print events.
#include <comdef.h>
#include <gtest/gtest.h>
#include <thread>
#include "cad/DVManager.h"
#include "SimCad.h"
#include "SimCadDriver.h"
#include "SimFile.h"
#include "SimLogLines.h"
#include "SettingsLight.h"
#include "cad/CadOutputs.h"

namespace {

// Records what the document sinks register, in order.
class OutputRecorder : public CadOutputs {
public:
    struct Registered {
        std::wstring path;
        std::wstring label;
        bool printed;
    };
    void RegisterOutput(const std::wstring& path, const std::wstring& label) override
    {
        registered.push_back({path, label, false});
    }
    void RegisterPrintedDocument(const std::wstring& path, const std::wstring& label) override
    {
        registered.push_back({path, label, true});
    }
    std::vector<Registered> registered;
};

// Short waits so that a hang or a refused quit ends a test in seconds.
void ShortenTimings(int watchdogRounds = 1800)
{
    CadTimings& t = DVManager::Timings();
    t.rotLookups = 600;
    t.rotLookupMs = 50;
    t.quitPolls = 100;
    t.terminatePolls = 100;
    t.closePollMs = 50;
    t.watchdogRounds = watchdogRounds;
    t.watchdogRoundMs = 100;
}

std::wstring AddInKey()
{
    return std::wstring(ProductKeyName) + L"\\DVTaskAddIn";
}

class CadManagerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        ShortenTimings();
        dir = NewSimDir();
        DeleteFileW((dir + L"\\" SIMCAD_LOG_FILE).c_str());  // left by an earlier program of the same process id
        RegDeleteTreeW(HKEY_CURRENT_USER, AddInKey().c_str());
    }
    void TearDown() override
    {
        manager.reset();
        DeleteFileW((dir + L"\\" SIMCAD_LOG_FILE).c_str());
        DeleteFileW((dir + L"\\copy.dvb").c_str());
        RemoveDirectoryW(dir.c_str());
        RegDeleteTreeW(HKEY_CURRENT_USER, AddInKey().c_str());
        CoUninitialize();
    }

    std::vector<std::wstring> Log() const { return ReadSimLog(dir); }
    int CountLog(const std::wstring& prefix) const { return CountSimLogLines(dir, prefix); }
    std::vector<std::wstring> StartLines() const
    {
        std::vector<std::wstring> starts;
        for (const std::wstring& line : Log())
            if (line.rfind(L"start ", 0) == 0)
                starts.push_back(line);
        return starts;
    }
    std::wstring Document(const std::wstring& name, const std::wstring& content = L"")
    {
        std::wstring path = dir + L"\\" + name;
        WriteAnsiFile(path, content);
        return path;
    }
    void Start(int kind = 1)
    {
        manager->SetRunOptions(&list, kind, nullptr, 0);
        ASSERT_HRESULT_SUCCEEDED(manager->StartCad()) << manager->LastError();
    }
    // The macro text that RunMacro raised about, or empty when it returned.
    std::wstring RunMacroFailure(const std::wstring& text)
    {
        try {
            manager->RunMacro(text);
        } catch (const _com_error&) {
            return manager->ErrorText();
        }
        return {};
    }

    std::wstring dir;
    OutputRecorder list;
    std::unique_ptr<DVManager> manager = std::make_unique<DVManager>();
};

TEST_F(CadManagerTest, StartsHiddenFromTheRegistrationAndClosesPolitely)
{
    Start();
    EXPECT_EQ(SIMCAD_YEAR, manager->Year()) << "the year of the default installation comes from its ProgID";
    EXPECT_EQ(SIMCAD_MAJOR, manager->Major()) << "the running application's revision";
    ASSERT_EQ(1u, StartLines().size());
    EXPECT_NE(std::wstring::npos, StartLines()[0].find(L" /B")) << "version 30 without a forced mode";
    EXPECT_EQ(1, CountLog(L"startup show 6")) << "minimised, so that it takes no focus";
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, manager->ProcessId());
    ASSERT_TRUE(process);

    EXPECT_EQ(S_OK, manager->CloseCad(true, S_OK));
    EXPECT_EQ(WAIT_OBJECT_0, WaitForSingleObject(process, 10000));
    CloseHandle(process);
    EXPECT_EQ(1, CountLog(L"call QuitApplication"));
    EXPECT_TRUE(manager->LastError().empty());
    EXPECT_FALSE(manager->GetApplication());
}

TEST_F(CadManagerTest, UnknownVersionFallsBackToTheDefaultInstallation)
{
    manager->SetRunOptions(&list, 3, nullptr, 2005);
    ASSERT_HRESULT_SUCCEEDED(manager->StartCad()) << manager->LastError();
    EXPECT_EQ(SIMCAD_YEAR, manager->Year());
}

TEST_F(CadManagerTest, ForcedRegressionModeFromTheUsersKey)
{
    struct Row {
        DWORD type;
        DWORD data;
        const wchar_t* switchText;
        const char* reason;
    } rows[] = {
        {REG_NONE, 0, L" /B", "absent counts as 0"},
        {REG_DWORD, 1, L" /R", "non-zero forces the regression mode"},
        {REG_DWORD, 0, L" /B", "zero leaves the batch mode"},
        {REG_DWORD_BIG_ENDIAN, 0x01000000, L" /R", "read in its own byte order"},
        {REG_SZ, 0, L" /B", "another type counts as absent"},
    };
    for (const Row& row : rows) {
        RegDeleteTreeW(HKEY_CURRENT_USER, AddInKey().c_str());
        if (row.type != REG_NONE) {
            HKEY key = nullptr;
            ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, AddInKey().c_str(), 0, nullptr, 0, KEY_WRITE,
                                                     nullptr, &key, nullptr));
            RegSetValueExW(key, L"ForceRegressionMode", 0, row.type, reinterpret_cast<const BYTE*>(&row.data), 4);
            RegCloseKey(key);
        }
        DVManager fresh;
        std::wstring command = fresh.BuildCommandLine(CLSID_DravexaApplication);
        size_t at = command.size() - 3;
        EXPECT_EQ(row.switchText, command.substr(at)) << row.reason;
        EXPECT_EQ(row.switchText == std::wstring(L" /R"), fresh.RegressionMode()) << row.reason;
    }
}

TEST_F(CadManagerTest, StartupAddInsAreSwitchedOffAndRestored)
{
    const std::wstring list1 = L"Software\\Dravex\\AddInsStartup";
    const std::wstring list2 = L"Software\\Dravex\\Startup\\Applications";
    struct Row {
        std::wstring key;
        DWORD type;
        std::wstring text;
        DWORD number;
        DWORD offType;
        DWORD restoredType;
        const char* reason;
    } rows[] = {
        {list1 + L"\\{A}", REG_DWORD, L"", 1, REG_DWORD, REG_DWORD, "a DWORD 1 becomes 0 and 1 again"},
        {list1 + L"\\{B}", REG_DWORD, L"", 0, REG_DWORD, REG_DWORD, "a DWORD 0 is left alone"},
        {list2 + L"\\Tool", REG_SZ, L"C:\\Tools\\tool.dll", 0, REG_SZ, REG_SZ, "a text becomes empty and comes back"},
        {list2 + L"\\One", REG_SZ, L"1", 0, REG_SZ, REG_DWORD, "the text 1 is restored as the DWORD 1"},
    };
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Dravex");
    for (const Row& row : rows) {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, row.key.c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                                 &key, nullptr));
        if (row.type == REG_DWORD)
            RegSetValueExW(key, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&row.number), 4);
        else
            RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(row.text.c_str()),
                           static_cast<DWORD>((row.text.size() + 1) * 2));
        RegCloseKey(key);
    }
    auto read = [](const std::wstring& key, DWORD& type, std::wstring& text, DWORD& number) {
        BYTE data[600] = {};
        DWORD size = sizeof data - 2;
        type = REG_NONE;
        RegGetValueW(HKEY_CURRENT_USER, key.c_str(), nullptr, RRF_RT_ANY, &type, data, &size);
        text = type == REG_SZ ? reinterpret_cast<const wchar_t*>(data) : L"";
        memcpy(&number, data, 4);
    };

    manager->DisableCadAddIns(false);
    for (const Row& row : rows) {
        DWORD type, number;
        std::wstring text;
        read(row.key, type, text, number);
        EXPECT_EQ(row.offType, type) << row.reason;
        if (type == REG_DWORD)
            EXPECT_EQ(0u, number) << row.reason;
        else
            EXPECT_EQ(L"", text) << row.reason;
    }
    manager->DisableCadAddIns(true);
    for (const Row& row : rows) {
        DWORD type, number;
        std::wstring text;
        read(row.key, type, text, number);
        EXPECT_EQ(row.restoredType, type) << row.reason;
        if (type == REG_DWORD)
            EXPECT_EQ(row.type == REG_DWORD ? row.number : 1u, number) << row.reason;
        else
            EXPECT_EQ(row.text, text) << row.reason;
    }
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Dravex");
}

TEST_F(CadManagerTest, SavedOutputsAreRecordedWithTheirLabels)
{
    std::wstring part = Document(L"bracket.dvxprt", L"configuration Blue\n");
    std::wstring drawing = Document(L"bracket.dvxdrw", L"sheet Front\n");
    std::wstring out1 = dir + L"\\bracket.step", out2 = dir + L"\\bracket.pdf", out3 = dir + L"\\front.pdf";
    Start(1);
    manager->RunMacro(L"Sub main()\n"
                      L"  Set app = Application.Dravexa\n"
                      L"  Set doc = app.OpenDoc(\"" + part + L"\", 3)\n"
                      L"  Set again = app.OpenDoc(\"" + part + L"\", 3)\n"
                      L"  doc.SaveAs \"" + out1 + L"\"\n"
                      L"  doc.SaveAs \"" + out2 + L"\"\n"
                      L"  Set drw = app.OpenDoc(\"" + drawing + L"\", 3)\n"
                      L"  drw.SaveAs \"" + out3 + L"\"\n"
                      L"  app.CloseDoc \"" + drawing + L"\"\n"
                      L"End Sub\n");
    std::vector<OutputRecorder::Registered> expected = {
        {out1, L"Blue", false}, {out1, L"Blue", false}, {out2, L"Blue", false},
        {out2, L"Blue", false}, {out3, L"Front", false},
    };
    ASSERT_EQ(expected.size(), list.registered.size()) << "a part reports each save twice, a drawing once";
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(expected[i].path, list.registered[i].path) << i;
        EXPECT_EQ(expected[i].label, list.registered[i].label) << i;
        EXPECT_FALSE(list.registered[i].printed) << i;
    }
    EXPECT_EQ(1u, manager->WatchedDocuments()) << "the part is watched once; the closed drawing is no longer";
    EXPECT_EQ(5, manager->Runs()) << "every recorded output counts as a run";
    EXPECT_EQ(S_OK, manager->CloseCad(true, S_OK));
    EXPECT_EQ(0u, manager->WatchedDocuments());
}

TEST_F(CadManagerTest, ADocumentOpenedWhileTheDocumentsAreWalkedIsWatchedAtOnce)
{
    std::wstring first = Document(L"first.dvxprt", L"configuration Blue\n");
    std::wstring second = Document(L"second.dvxprt", L"configuration Red\n");
    std::wstring out = dir + L"\\second.step";
    // While the walk that attaches the first part waits for its type, the application opens the second part
    // and saves it before the walk goes on.
    std::wstring during = Document(L"during.dvb", L"Sub main()\n"
                                                  L"  Set doc = Application.OpenDoc(\"" + second + L"\", 3)\n"
                                                  L"  doc.SaveAs \"" + out + L"\"\n"
                                                  L"End Sub\n");
    Document(SIMCAD_CONTROL_FILE, L"once macro GetType " + during + L"\n");
    Start(1);
    manager->RunMacro(L"Sub main()\n  Application.OpenDoc \"" + first + L"\", 3\nEnd Sub\n");
    EXPECT_EQ(1, CountLog(L"control macro ")) << "the application worked inside the walk's call";
    ASSERT_FALSE(list.registered.empty()) << "the save of the document opened meanwhile is recorded";
    EXPECT_EQ(out, list.registered[0].path);
    EXPECT_EQ(L"Red", list.registered[0].label);
    EXPECT_EQ(2u, manager->WatchedDocuments()) << "each document is watched once";
    EXPECT_EQ(S_OK, manager->CloseCad(true, S_OK));
}

TEST_F(CadManagerTest, PrintedViewsRecordTheDocument)
{
    std::wstring part = Document(L"printed.dvxprt");
    Start(2);
    manager->RunMacro(L"Sub main()\n"
                      L"  Set doc = Application.OpenDoc(\"" + part + L"\", 3)\n"
                      L"  doc.PrintOut \"\", 1\n"
                      L"End Sub\n");
    ASSERT_EQ(1u, list.registered.size());
    EXPECT_TRUE(list.registered[0].printed);
    EXPECT_EQ(part, list.registered[0].path) << "the printed document's full path";
    EXPECT_EQ(L"Default", list.registered[0].label);
}

TEST_F(CadManagerTest, MacroFailuresAndTheirReasons)
{
    struct Row {
        std::wstring body;
        std::wstring error;
        const char* reason;
    } rows[] = {
        {L"", L"", "a macro that runs through succeeds"},
        {L"  Sim.MacroResult 23\n", L"Failed to run DRAVEX macro. Reason: Permission denied.", "a known code adds its reason"},
        {L"  Sim.MacroResult 3\n", L"Failed to run DRAVEX macro.", "an unknown code adds none"},
        {L"  Err.Raise 5\n", L"Failed to run DRAVEX macro. Reason: Unhandled exception.", "an unhandled error"},
    };
    Start(3);
    for (const Row& row : rows) {
        int before = CountLog(L"call RunMacroFileReportingError");
        EXPECT_EQ(row.error, RunMacroFailure(L"Sub main()\n" + row.body + L"End Sub\n")) << row.reason;
        EXPECT_EQ(before + 1, CountLog(L"call RunMacroFileReportingError")) << row.reason << ": reported, not retried";
    }
    EXPECT_EQ(1u, StartLines().size()) << "no restart for a macro that reports its failure";
}

TEST_F(CadManagerTest, CrashingMacroIsRetriedAfterRestartsThenFails)
{
    Start(3);
    EXPECT_EQ(L"Failed to run DRAVEX macro.", RunMacroFailure(L"Sub main()\n  Sim.Crash\nEnd Sub\n"));
    EXPECT_EQ(3, CountLog(L"call RunMacroFileReportingError")) << "three attempts with no earlier failures";
    EXPECT_EQ(3u, StartLines().size()) << "a restart after each failed attempt but the last";
}

TEST_F(CadManagerTest, HungMacroIsEndedByTheWatchdog)
{
    ShortenTimings(10);
    Start(3);
    DWORD first = manager->ProcessId();
    EXPECT_EQ(L"Failed to run DRAVEX macro.", RunMacroFailure(L"Sub main()\n  Sim.Hang\nEnd Sub\n"));
    EXPECT_EQ(3, CountLog(L"call RunMacroFileReportingError"));
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_INFORMATION, FALSE, first);
    if (process) {
        DWORD code = 0;
        GetExitCodeProcess(process, &code);
        EXPECT_EQ(255u, code) << "the hung application was ended by the watchdog";
        CloseHandle(process);
    }
    // The application of the last attempt is still hung in its macro; closing ends it by force.
    EXPECT_HRESULT_SUCCEEDED(manager->CloseCad(true, S_OK));
}

TEST_F(CadManagerTest, DialogsAreAnsweredAndTheSchedulerWindowAbortsBoundedly)
{
    Start(3);
    EXPECT_EQ(L"", RunMacroFailure(L"Sub main()\n  Sim.ShowDialog \"Dravex question\", True\nEnd Sub\n"));
    EXPECT_EQ(1, CountLog(L"dialog Dravex question answered 1")) << "Enter for a title beginning with Dravex";

    EXPECT_EQ(L"Failed to run DRAVEX macro.",
              RunMacroFailure(L"Sub main()\n  Sim.ShowDialog \"Error - Dravex Task Scheduler\", True\nEnd Sub\n"));
    EXPECT_EQ(1 + 2, CountLog(L"call RunMacroFileReportingError")) << "one more attempt after an abort, not more";
    std::vector<std::wstring> starts = StartLines();
    ASSERT_EQ(3u, starts.size());
    EXPECT_NE(std::wstring::npos, starts[1].find(L" /R")) << "the restart after an abort runs in regression mode";
    EXPECT_NE(std::wstring::npos, starts[2].find(L" /R"));
}

// A window of the given process with exactly this title, or null.
HWND FindProcessWindow(DWORD pid, const wchar_t* title)
{
    for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT)) {
        DWORD owner = 0;
        GetWindowThreadProcessId(window, &owner);
        wchar_t text[260] = {};
        GetWindowTextW(window, text, 260);
        if (owner == pid && wcscmp(text, title) == 0)
            return window;
    }
    return nullptr;
}

TEST_F(CadManagerTest, WatchdogLeavesOtherProcessesAlone)
{
    Start(3);
    // Another copy of the application, not started by the manager, shows a dialog the watchdog would answer.
    std::atomic<DWORD> otherPid{0};
    std::atomic<HANDLE> otherProcess{nullptr};
    std::thread other([&] {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        {
            SimCadProcess cad;
            cad.SetControl(L"dialog RevisionNumber Dravex other\n");
            otherProcess = cad.Process();
            otherPid = cad.Pid();
            ScopedBstr revision;
            if (cad.App())
                cad.App()->RevisionNumber(revision.put());  // returns when the process is ended below
        }
        CoUninitialize();
    });
    HWND dialog = nullptr;
    for (int i = 0; i < 600 && !dialog; ++i) {
        Sleep(50);
        if (otherPid)
            dialog = FindProcessWindow(otherPid, L"Dravex other");
    }
    EXPECT_TRUE(dialog) << "the other application shows its dialog";
    if (dialog) {
        // A macro that runs for several watchdog rounds.
        EXPECT_EQ(L"", RunMacroFailure(L"Sub main()\n  t = Timer\n  Do While Timer < t + 0.5\n  Loop\nEnd Sub\n"));
        EXPECT_TRUE(IsWindow(dialog)) << "the watchdog answers only the windows of the process it started";
    }
    if (otherProcess)
        TerminateProcess(otherProcess, 1);
    other.join();
}

TEST_F(CadManagerTest, MacroFileIsCopiedWhenAskedAndAlwaysDeleted)
{
    std::wstring copy = dir + L"\\copy.dvb";
    HKEY key = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, AddInKey().c_str(), 0, nullptr, 0, KEY_WRITE, nullptr,
                                             &key, nullptr));
    RegSetValueExW(key, L"ScriptCopyPath", 0, REG_SZ, reinterpret_cast<const BYTE*>(copy.c_str()),
                   static_cast<DWORD>((copy.size() + 1) * 2));
    RegCloseKey(key);
    Start(3);
    manager->RunMacro(L"Sub main()\n  Sim.Log \"first\"\nEnd Sub\n");
    manager->RunMacro(L"Sub main()\n  Sim.Log \"second\"\nEnd Sub\n");
    std::wstring text;
    ASSERT_TRUE(ReadTextFile(copy, CP_ACP, text));
    EXPECT_NE(std::wstring::npos, text.find(L"second")) << "the copy holds the last macro";
    std::wstring macroFile;
    for (const std::wstring& line : Log())
        if (line.rfind(L"call RunMacroFileReportingError ", 0) == 0)
            macroFile = line;
    size_t at = macroFile.find(L".dvb");
    ASSERT_NE(std::wstring::npos, at);
    size_t from = macroFile.rfind(L' ', macroFile.find(L"TFR")) + 1;
    EXPECT_FALSE(FileExists(macroFile.substr(from, at + 4 - from))) << "the macro file itself is deleted";
}

TEST_F(CadManagerTest, GrownWorkingSetRestartsTheApplication)
{
    Start(3);
    DWORD first = manager->ProcessId();
    EXPECT_EQ(0, manager->CheckMemory()) << "the first check after a start takes the baseline";
    manager->KeepCadHealthy();
    manager->RunMacro(L"Sub main()\n  Sim.GrowMemory 20\nEnd Sub\n");
    manager->KeepCadHealthy();
    EXPECT_EQ(first, manager->ProcessId()) << "a little growth below 256 MB is fine";
    manager->RunMacro(L"Sub main()\n  Sim.GrowMemory 300\nEnd Sub\n");
    EXPECT_EQ(2, manager->CheckMemory()) << "above twice the baseline and above 256 MB";
    manager->KeepCadHealthy();
    EXPECT_NE(first, manager->ProcessId()) << "the grown application is restarted";
}

TEST_F(CadManagerTest, HundredRunsRestartTheApplication)
{
    Start(3);
    DWORD first = manager->ProcessId();
    manager->KeepCadHealthy();
    EXPECT_EQ(first, manager->ProcessId());
    while (manager->Runs() < 100)
        manager->CountRun();
    manager->KeepCadHealthy();
    EXPECT_NE(first, manager->ProcessId()) << "the 100th run restarts the application";
    EXPECT_EQ(1, manager->Runs());
}

}  // namespace
