// The task run through HandleCommand (43) with the test vault host and the simulated CAD application: a convert
// run (outputs added, carded, referenced, checked in), print and script runs, no files, the start-up add-ins,
// suspend and resume, cancel, a failing macro and the 3D PDF theme check.
#include <gtest/gtest.h>
#include <atomic>
#include <deque>
#include <functional>
#include <initializer_list>
#include "CAtlDllModule.h"
#include "CComObject.h"
#include "addin/CDVTaskAddIn.h"
#include "DispatchStub.h"
#include "HostedAddIn.h"
#include "QorHostTypeLib.h"
#include "SimCad.h"
#include "SimFile.h"
#include "SimLogLines.h"
#include "TypedSafeArray.h"

using Microsoft::WRL::ComPtr;
using testhost::HostVariant;
using testhost::TaskRecord;

namespace {

// Constructed during static initialisation, so the module exists before gtest creates a fixture
// and an add-in object in it.
CAtlDllModule testModule(nullptr, LIBID_DVTaskAddInLib);

// A fresh folder for the simulated application's log, named for the processes started from now on.
std::wstring NewSimDir()
{
    // The process id keeps programs running side by side apart, and the counter keeps the tests of
    // one program apart: process 4120 gets taskrun-4120-1, then taskrun-4120-2.
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    // GetTempPathW returns the path with its trailing backslash, which is why the folder name is
    // appended without a separator.
    GetTempPathW(MAX_PATH, temp);
    std::wstring dir = std::wstring(temp) + L"taskrun-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
                       std::to_wstring(++counter);
    // The result is ignored because the folder may exist already, after an earlier program with
    // the same process id; it is then simply used again.
    CreateDirectoryW(dir.c_str(), nullptr);
    DeleteFileW((dir + L"\\" SIMCAD_LOG_FILE).c_str());  // left by an earlier program of the same process id
    // The variable belongs to the whole process and is inherited by children created after this
    // call. A process that is already running keeps the folder it was started with, so this has to
    // come before the run.
    SetEnvironmentVariableW(SIMCAD_DIR_VARIABLE, dir.c_str());
    return dir;
}

void RemoveSimDir(const std::wstring& dir)
{
    // RemoveDirectoryW only removes an empty folder, so both files go first. Most tests write no
    // control file; that DeleteFileW then fails, and its result is ignored.
    DeleteFileW((dir + L"\\" SIMCAD_LOG_FILE).c_str());
    DeleteFileW((dir + L"\\" SIMCAD_CONTROL_FILE).c_str());
    RemoveDirectoryW(dir.c_str());
}

// The instance as the add-in sees it, answering GetState from a script of states (each kept in the task's
// record, as if the host had set it) until the script runs out.
class ScriptedInstance final : public testhost::DispatchStub<IQorTaskInstance> {
public:
    // The wrapper is born with a count of one, which belongs to whoever called new. The task
    // record is held by reference and must outlive the wrapper.
    ScriptedInstance(ComPtr<IDispatch> object, TaskRecord& task, std::deque<long> states)
        : task(task), states(std::move(states))
    {
        // The interface pointer kept here holds a reference of its own, so the wrapped object
        // stays alive until the wrapper is deleted.
        object.As(&inner);
    }
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override
    {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        // Only these three interfaces are answered, and each time with the wrapper's own pointer.
        // A request passed on to the inner object would hand out a pointer whose GetState bypasses
        // the script.
        if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) && !IsEqualIID(riid, IID_IQorTaskInstance))
            return E_NOINTERFACE;
        *out = static_cast<IQorTaskInstance*>(this);
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return ++refs; }
    STDMETHODIMP_(ULONG) Release() override
    {
        // The new count is kept in a local because the object may be gone by the return statement;
        // reading the member after the delete would touch freed memory.
        ULONG left = --refs;
        if (!left)
            delete this;
        return left;
    }
    // Apart from GetState, the instance methods go straight to the host's object, so values,
    // progress and state reports end up in the same record the tests inspect afterwards.
    STDMETHODIMP GetValue(BSTR name, VARIANT* value) override { return inner->GetValue(name, value); }
    STDMETHODIMP SetValue(BSTR name, VARIANT value) override { return inner->SetValue(name, value); }
    STDMETHODIMP GetVariable(VARIANT key, VARIANT* value) override { return inner->GetVariable(key, value); }
    STDMETHODIMP GetInstanceId(BSTR* id) override { return inner->GetInstanceId(id); }
    STDMETHODIMP GetName(BSTR* name) override { return inner->GetName(name); }
    // One scripted state is used up per call, and it overwrites whatever state the record held.
    // With the script {Running, Running, CancelRequested} the third call is the first to see the
    // cancel; from the fourth on the record is left as it is. The position in the script is
    // therefore tied to how often the add-in asks.
    STDMETHODIMP GetState(long* state) override
    {
        if (!states.empty()) {
            task.state = states.front();
            states.pop_front();
        }
        return inner->GetState(state);
    }
    STDMETHODIMP SetState(long state, long code, BSTR message, VARIANT results, long reserved) override
    {
        return inner->SetState(state, code, message, results, reserved);
    }
    STDMETHODIMP StartProgress(long total, long reserved, BSTR path) override
    {
        return inner->StartProgress(total, reserved, path);
    }
    STDMETHODIMP SetProgress(long position, BSTR text) override { return inner->SetProgress(position, text); }

private:
    // Private, so that Release is the way to destroy the wrapper and one on the stack does not
    // compile.
    ~ScriptedInstance() = default;
    ComPtr<IQorTaskInstance> inner;
    TaskRecord& task;
    std::deque<long> states;
    std::atomic<ULONG> refs{1};
};

// The two Replace calls turn ...\Parts\bracket.dvxprt into ...\Out\bracket.step, so the tests
// depend on the folder names Parts and Out made in SetUp. A path that contains "crash" ends the
// application after OpenDoc and before SaveAs, leaving no output. The whole path is searched, not
// just the file name.
const wchar_t ConvertScript[] =
    L"Sub main()\n"
    L"  Set doc = Application.OpenDoc(\"<Filepath>\", 3)\n"
    L"  If InStr(\"<Filepath>\", \"crash\") > 0 Then Sim.Crash\n"
    L"  out = Replace(Replace(\"<Filepath>\", \"\\Parts\\\", \"\\Out\\\"), \".dvxprt\", \".step\")\n"
    L"  doc.SaveAs out\n"
    L"  Application.CloseDoc \"<Filepath>\"\n"
    L"End Sub\n";

// Opens and closes the document like the convert script but saves nothing, so a run with it has no
// outputs to add to the vault.
const wchar_t PrintScript[] =
    L"Sub main()\n"
    L"  Set doc = Application.OpenDoc(\"<Filepath>\", 3)\n"
    L"  doc.PrintOut \"\", 1\n"
    L"  Application.CloseDoc \"<Filepath>\"\n"
    L"End Sub\n";

// Opens no document and saves nothing; its one trace is a "macro log ran" line with the file's
// path in the simulated application's log.
const wchar_t LogScript[] = L"Sub main()\n  Sim.Log \"ran <Filepath>\"\nEnd Sub\n";

// gtest builds a new fixture for each test, so vault, host, log folder and add-in start fresh. A
// test adds parts, creates an instance with NewInstance, adjusts its values, calls RunResult, and
// then compares the instance's record, the vault model and the simulated application's log.
class TaskRunTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_HRESULT_SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        ASSERT_EQ(S_OK, RegisterQorHostTypeLib());
        // Timings returns a reference, so these assignments change the manager's own values and
        // not a copy. They have to be made before a run starts.
        CadTimings& t = DVManager::Timings();
        t.rotLookups = 600;
        t.rotLookupMs = 50;
        t.quitPolls = 100;
        t.terminatePolls = 100;
        t.closePollMs = 50;
        t.watchdogRoundMs = 100;
        t.suspendPollMs = 10;
        // Has to precede the first run, since the simulated application takes its folder from the
        // environment it is started with.
        simDir = NewSimDir();
        // Parts holds the sources, Out is where the convert script saves, and Logs is the folder
        // that ErrorLogPath names in NewInstance.
        parts = host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Parts");
        host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Out");
        host.Model().AddFolder(testhost::VaultModel::RootFolderId, L"Logs");
        ASSERT_EQ(S_OK, CComObject<CDVTaskAddIn>::CreateInstance(&addIn));
        // CreateInstance follows the ATL convention of handing over an object with a count of
        // zero. This reference is the fixture's own and is given back in TearDown.
        addIn->AddRef();
    }
    void TearDown() override
    {
        // The add-in is released while COM is still initialised on this thread; CoUninitialize
        // comes last to balance the call in SetUp.
        addIn->Release();
        RemoveSimDir(simDir);
        CoUninitialize();
    }

    long AddPart(const std::wstring& name) { return host.Model().AddFile(parts, name, "configuration Default\n"); }

    // Kind 1 is a convert run, 2 a print run and 3 a script run. The returned reference is the
    // instance's own record: tests add or erase entries in its values before the run and read its
    // reports and progress afterwards.
    TaskRecord& NewInstance(long kind, const wchar_t* script)
    {
        TaskRecord& task = host.AddTask(L"Task");
        task.values[L"__type"] = HostVariant::Int(kind);
        task.values[L"__script"] = HostVariant::Text(script);
        task.values[L"ErrorLogPath"] = HostVariant::Text(L"\\Logs\\");
        task.values[L"FileFormat"] = HostVariant::Text(L"STEP (*.step)");
        // Switched on for every kind, so a test that expects no references, such as the print run,
        // shows that the kind of run decides and not this flag.
        task.values[L"RefToSource"] = HostVariant::Bool(true);
        return host.AddTaskInstance(task);
    }

    // Runs the instance on the files as the host does; states, when given, script the instance's GetState.
    testhost::CommandOutcome Run(TaskRecord& instance, const std::vector<long>& fileIds, std::deque<long> states = {})
    {
        testhost::HostCommand command;
        command.type = 43;
        // The items keep the order of fileIds, and the tests rely on it when they compare calls,
        // references and results. An empty list gives a command without items.
        for (long id : fileIds) {
            testhost::CommandItem item;
            item.objectId = id;
            item.folderId = host.Model().File(id).folderId;
            item.path = host.Model().FilePath(id);
            item.extraValue = 1;
            command.items.push_back(item);
        }
        ComPtr<IDispatch> object = host.TaskInstanceObject(instance);
        command.taskObject = object;
        // Attach takes over the count of one the wrapper is born with. A plain assignment would
        // add a second reference that nobody gives back, and the wrapper would never be deleted.
        // Without scripted states the host's own object is passed and answers GetState itself.
        if (!states.empty())
            command.taskObject.Attach(new ScriptedInstance(object, instance, std::move(states)));
        testhost::HostedAddIn hosted(host, ComPtr<IQorAddIn5>(addIn));
        return hosted.Run(command);
    }
    // Keeps the cancel flag of the latest run in the fixture, so a test reads it after this call
    // and before the next run overwrites it.
    HRESULT RunResult(TaskRecord& instance, const std::vector<long>& fileIds, std::deque<long> states = {})
    {
        testhost::CommandOutcome outcome = Run(instance, fileIds, std::move(states));
        cancel = outcome.cancel;
        return outcome.result;
    }

    std::vector<std::wstring> SimLog() const { return ReadSimLog(simDir); }
    // Matches by prefix and counts over the whole log, so the number covers all runs since the log
    // was last deleted, not just the latest one.
    int CountSimLog(const std::wstring& prefix) const { return CountSimLogLines(simDir, prefix); }
    // The simulated application's calls of these methods, in order, with their arguments; a macro run
    // without the path of its temporary macro file.
    std::vector<std::wstring> CallsInOrder(std::initializer_list<const wchar_t*> methods) const
    {
        std::vector<std::wstring> calls;
        for (const std::wstring& line : SimLog()) {
            for (const wchar_t* method : methods) {
                const std::wstring start = std::wstring(L"call ") + method;
                // The name must be followed by a space or the end of the line. Without that check,
                // asking for RunMacroFile would also pick up RunMacroFileReportingError.
                if (line.rfind(start, 0) != 0 || (line.size() > start.size() && line[start.size()] != L' '))
                    continue;
                // Drops the five characters of "call " and leaves the method with its arguments.
                std::wstring call = line.substr(5);
                if (call.rfind(L"RunMacroFile", 0) == 0) {
                    // Walks back over three spaces from the end, so the last three arguments
                    // survive and the path before them is cut even if it contains spaces:
                    // "RunMacroFileReportingError C:\a b\x.tmp DVMacro1 main 0" becomes
                    // "RunMacroFileReportingError <macro> DVMacro1 main 0". With fewer than three
                    // spaces the search ends at npos and nothing is kept after <macro>.
                    size_t at = call.size();
                    for (int i = 0; i < 3 && at != std::wstring::npos && at > 0; ++i)
                        at = call.rfind(L' ', at - 1);
                    call = std::wstring(method) + L" <macro>" + (at == std::wstring::npos ? L"" : call.substr(at));
                }
                calls.push_back(call);
            }
        }
        return calls;
    }
    std::wstring LogText(TaskRecord& instance)
    {
        std::wstring text;
        // The add-in's log is named after the instance id, lies in the folder given by
        // ErrorLogPath, and is read in the system's ANSI code page.
        ReadTextFile(root.Path() + L"\\Logs\\" + instance.instanceId + L".log", CP_ACP, text);
        return text;
    }

    // Declared before host because host is initialised from its path. Members are destroyed in
    // reverse order, so the host goes before the folder it works in.
    testhost::TempFolder root;
    testhost::TestHost host{root.Path()};
    std::wstring simDir;
    long parts = 0;
    CComObject<CDVTaskAddIn>* addIn = nullptr;
    // A VARIANT_BOOL: -1 is true, 0 is false.
    short cancel = 0;
};

TEST_F(TaskRunTest, ConvertRunAddsCardsReferencesAndChecksInTheOutputs)
{
    long bracket = AddPart(L"bracket.dvxprt"), plate = AddPart(L"plate.dvxprt");
    host.Model().AddVariable(L"Description", 1, 0);
    host.Model().AddVariable(L"Source", 1, 0);
    TaskRecord& instance = NewInstance(1, ConvertScript);
    // One rule per line, its fields parted by semicolons. The first carries its own text,
    // "Converted"; the second leaves the text empty, and the checks below expect the path of the
    // source file on the card.
    instance.values[L"FileCardData"] = HostVariant::Text(L"Description;8;Converted\nSource;1;");
    ASSERT_EQ(S_OK, RunResult(instance, {bracket, plate}));

    // A fatal check, because calling back() on an empty vector is undefined.
    ASSERT_FALSE(instance.stateReports.empty());
    const testhost::TaskStateReport& report = instance.stateReports.back();
    EXPECT_EQ(TaskState_Finished, report.state) << report.message;
    EXPECT_EQ(0, report.code);
    EXPECT_FALSE(report.hasMessage);
    // The lookup gives 0 for a path the vault does not know, so a file that was saved to disk but
    // never added would be caught here.
    long stepBracket = host.Model().FileIdFromPath(root.Path() + L"\\Out\\bracket.step");
    long stepPlate = host.Model().FileIdFromPath(root.Path() + L"\\Out\\plate.step");
    ASSERT_NE(0, stepBracket) << "the outputs are added to the vault";
    ASSERT_NE(0, stepPlate);
    const std::vector<testhost::ReferenceRecord>& references = host.Model().references;
    ASSERT_EQ(2u, references.size()) << "each output references its source";
    EXPECT_EQ(stepBracket, references[0].fileId);
    EXPECT_EQ(bracket, references[0].sourceFileId);
    EXPECT_EQ(stepPlate, references[1].fileId);
    EXPECT_EQ(plate, references[1].sourceFileId);
    for (long output : {stepBracket, stepPlate}) {
        const testhost::FileRecord& file = host.Model().File(output);
        EXPECT_EQ(0, file.checkedOutUserId) << "checked in";
        EXPECT_EQ(L"DRAVEX Task Add-in", file.versions.back().comment);
        const HostVariant* description = host.Model().CardValue(output, L"Description", L"");
        ASSERT_TRUE(description) << "the rule's text is written to the card";
        EXPECT_EQ(L"VT_BSTR:Converted", description->Describe());
    }
    // Checked on the second output, where a path carried over from the first file would show up.
    const HostVariant* source = host.Model().CardValue(stepPlate, L"Source", L"");
    ASSERT_TRUE(source);
    EXPECT_EQ(L"VT_BSTR:" + host.Model().FilePath(plate), source->Describe()) << "the source's path";
    // Outputs first, then the sources, each with the constant 1.
    ASSERT_EQ(4u, report.results.size());
    // Two outputs and two sources make four entries: indexes 0 and 1 are the outputs, 2 and 3 the
    // sources, so index 2 is the first source.
    EXPECT_EQ(stepBracket, report.results[0].fileId);
    EXPECT_EQ(bracket, report.results[2].fileId);
    EXPECT_EQ(1, report.results[2].constantOne);
    EXPECT_EQ(3, instance.progressTotal) << "two files and the adding step";
    ASSERT_TRUE(instance.Value(L"__output_list"));
    EXPECT_NE(std::wstring::npos, instance.Value(L"__output_list")->Describe().find(L"plate.step"));
    ASSERT_TRUE(instance.Value(L"__selection_list"));
    const std::wstring out = root.Path() + L"\\Out\\", in = root.Path() + L"\\Parts\\";
    const std::vector<std::wstring> expected = {
        L"RunMacroFileReportingError <macro> DVMacro1 main 0",
        L"OpenDoc " + in + L"bracket.dvxprt 3",
        L"SaveAs " + out + L"bracket.step",
        L"CloseDoc " + in + L"bracket.dvxprt",
        L"RunMacroFileReportingError <macro> DVMacro1 main 0",
        L"OpenDoc " + in + L"plate.dvxprt 3",
        L"SaveAs " + out + L"plate.step",
        L"CloseDoc " + in + L"plate.dvxprt",
        L"QuitApplication",
    };
    EXPECT_EQ(expected, CallsInOrder({L"RunMacroFileReportingError", L"OpenDoc", L"SaveAs", L"CloseDoc",
                                      L"QuitApplication"}))
        << "one macro per file, in the order of the files, and the application closed after the last";
}

TEST_F(TaskRunTest, PrintRunRecordsPrintedDocumentsWithoutAddingStep)
{
    long bracket = AddPart(L"bracket.dvxprt"), plate = AddPart(L"plate.dvxprt");
    TaskRecord& instance = NewInstance(2, PrintScript);
    ASSERT_EQ(S_OK, RunResult(instance, {bracket, plate}));
    ASSERT_FALSE(instance.stateReports.empty());
    EXPECT_EQ(TaskState_Finished, instance.stateReports.back().state) << instance.stateReports.back().message;
    EXPECT_EQ(2, instance.progressTotal) << "no extra step for adding outputs";
    // Together with the total of two, this rules out the adding step: a convert run over two files
    // counts three.
    for (const testhost::TaskProgress& step : instance.progress)
        EXPECT_NE(L"Adding files to vault...", step.text);
    EXPECT_FALSE(instance.Value(L"__output_list"));
    ASSERT_TRUE(instance.Value(L"__selection_list"));
    EXPECT_EQ(2, CountSimLog(L"call PrintOut"));
    const std::wstring in = root.Path() + L"\\Parts\\";
    // "PrintOut  1" has two spaces because the script passes an empty first argument, which is
    // logged as nothing between them.
    const std::vector<std::wstring> expected = {
        L"RunMacroFileReportingError <macro> DVMacro1 main 0", L"OpenDoc " + in + L"bracket.dvxprt 3", L"PrintOut  1",
        L"CloseDoc " + in + L"bracket.dvxprt",
        L"RunMacroFileReportingError <macro> DVMacro1 main 0", L"OpenDoc " + in + L"plate.dvxprt 3", L"PrintOut  1",
        L"CloseDoc " + in + L"plate.dvxprt",
        L"QuitApplication",
    };
    EXPECT_EQ(expected, CallsInOrder({L"RunMacroFileReportingError", L"OpenDoc", L"PrintOut", L"CloseDoc",
                                      L"QuitApplication"}));
    EXPECT_TRUE(host.Model().references.empty());
}

TEST_F(TaskRunTest, ScriptRunRunsTheMacroOfEachFile)
{
    long bracket = AddPart(L"bracket.dvxprt");
    TaskRecord& instance = NewInstance(3, LogScript);
    ASSERT_EQ(S_OK, RunResult(instance, {bracket}));
    EXPECT_EQ(TaskState_Finished, instance.stateReports.back().state);
    EXPECT_EQ(1, CountSimLog(L"macro log ran " + host.Model().FilePath(bracket)));
    EXPECT_FALSE(instance.Value(L"__selection_list")) << "script tasks keep no lists";
}

TEST_F(TaskRunTest, NoFileSelectedNeverStartsTheApplication)
{
    TaskRecord& instance = NewInstance(1, ConvertScript);
    // The expected 1 is S_FALSE, which counts as success for SUCCEEDED and FAILED, so the exact
    // value is compared.
    EXPECT_EQ(1, RunResult(instance, {}));
    EXPECT_EQ(-1, cancel);
    ASSERT_EQ(1u, instance.stateReports.size());
    EXPECT_EQ(TaskState_Failed, instance.stateReports[0].state);
    EXPECT_EQ(L"No file selected.", instance.stateReports[0].message);
    // The simulated application writes a "start " line when it comes up; none means that the
    // missing selection was noticed before any process was launched.
    EXPECT_EQ(0, CountSimLog(L"start "));
}

TEST_F(TaskRunTest, StartupAddInsAreRestoredWhenTheRunFails)
{
    const wchar_t key[] = L"Software\\Dravex\\AddInsStartup\\{Demo}";
    // This registry handle hides the fixture's member of the same name inside the test body;
    // RunResult still uses the add-in object.
    HKEY addIn = nullptr;
    ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, key, 0, nullptr, 0, KEY_WRITE, nullptr, &addIn, nullptr));
    DWORD one = 1;
    RegSetValueExW(addIn, nullptr, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&one), sizeof one);
    RegCloseKey(addIn);
    long bracket = AddPart(L"bracket.dvxprt");
    TaskRecord& instance = NewInstance(1, ConvertScript);
    // Taking the macro template away makes the run fail, so the check below covers the way out
    // through an error and not the normal end.
    instance.values.erase(L"__script");
    EXPECT_EQ(E_UNEXPECTED, RunResult(instance, {bracket})) << "a run without its macro template";
    // Starts at 0, so a read that fails cannot pass for a start-up add-in that is on. The flag
    // RRF_RT_REG_DWORD also refuses a value of another type.
    DWORD value = 0, size = sizeof value;
    EXPECT_EQ(ERROR_SUCCESS, RegGetValueW(HKEY_CURRENT_USER, key, nullptr, RRF_RT_REG_DWORD, nullptr, &value, &size));
    EXPECT_EQ(1u, value) << "the start-up add-in is on again";
    // Reached even when a check above fails, since those after the key is created are EXPECTs and
    // do not leave the test. The whole Dravex branch is removed, not just the {Demo} key.
    RegDeleteTreeW(HKEY_CURRENT_USER, L"Software\\Dravex");
}

TEST_F(TaskRunTest, SuspendIsAnsweredAndResumeGoesOn)
{
    long bracket = AddPart(L"bracket.dvxprt");
    TaskRecord& instance = NewInstance(3, LogScript);
    // Before the files: a suspend request, still suspended, then a resume request.
    ASSERT_EQ(S_OK, RunResult(instance, {bracket}, {TaskState_SuspendRequested, TaskState_Suspended, TaskState_ResumeRequested}));
    // One report for the suspend, one for the resume and one for the end. Reading Suspended a
    // second time adds none, so waiting in that state is silent.
    ASSERT_EQ(3u, instance.stateReports.size());
    EXPECT_EQ(TaskState_Suspended, instance.stateReports[0].state);
    EXPECT_EQ(TaskState_Running, instance.stateReports[1].state);
    EXPECT_EQ(TaskState_Finished, instance.stateReports[2].state);
    EXPECT_EQ(1, CountSimLog(L"call RunMacroFileReportingError"));
}

TEST_F(TaskRunTest, CancelDuringTheLoopClosesAndKeepsWhatWasMade)
{
    long bracket = AddPart(L"bracket.dvxprt"), plate = AddPart(L"plate.dvxprt");
    TaskRecord& instance = NewInstance(1, ConvertScript);
    // The cancel is the third answer of GetState, and the checks below place it after the first
    // file's macro and before the second's. A further state query added to the run ahead of that
    // point would move the cancel and change the counts.
    EXPECT_EQ(1, RunResult(instance, {bracket, plate}, {TaskState_Running, TaskState_Running, TaskState_CancelRequested}));
    EXPECT_EQ(-1, cancel);
    EXPECT_TRUE(instance.stateReports.empty()) << "no final state while the host cancels";
    EXPECT_EQ(1, CountSimLog(L"call RunMacroFileReportingError")) << "the second file is skipped";
    EXPECT_EQ(1, CountSimLog(L"call QuitApplication"));
    // The adding step still runs after a cancel, for the outputs made so far.
    EXPECT_NE(0, host.Model().FileIdFromPath(root.Path() + L"\\Out\\bracket.step")) << "the first output is added";
}

TEST_F(TaskRunTest, MacroFailingAfterItsLastAttemptEndsTheLoop)
{
    // The file name alone triggers the crash, through the InStr test in ConvertScript; plate would
    // convert normally if its turn came.
    long crash = AddPart(L"crash.dvxprt"), plate = AddPart(L"plate.dvxprt");
    TaskRecord& instance = NewInstance(1, ConvertScript);
    EXPECT_TRUE(FAILED(RunResult(instance, {crash, plate})));
    ASSERT_FALSE(instance.stateReports.empty());
    EXPECT_EQ(TaskState_Failed, instance.stateReports.back().state);
    EXPECT_EQ(L"Failed to run DRAVEX macro.", instance.stateReports.back().message);
    EXPECT_EQ(3, CountSimLog(L"call RunMacroFileReportingError")) << "three attempts on the first file, none on the second";
    const std::wstring attempt[] = {L"RunMacroFileReportingError <macro> DVMacro1 main 0",
                                    L"OpenDoc " + root.Path() + L"\\Parts\\crash.dvxprt 3"};
    // Three times the same pair: the macro starts, opens the document and crashes. Only these two
    // methods are asked for, so other calls in the log do not matter here.
    const std::vector<std::wstring> expected = {attempt[0], attempt[1], attempt[0], attempt[1], attempt[0], attempt[1]};
    EXPECT_EQ(expected, CallsInOrder({L"RunMacroFileReportingError", L"OpenDoc"}))
        << "each attempt runs the same file's macro again, in a restarted application";
    EXPECT_EQ(0, host.Model().FileIdFromPath(root.Path() + L"\\Out\\plate.step"));
}

TEST_F(TaskRunTest, StartFailingAfterTheProcessIsUpEndsTheRunWithItsText)
{
    struct Row {
        const wchar_t* control;
        const wchar_t* message;
        const char* reason;
    } rows[] = {
        {L"once fail RevisionNumber 0x80004005", L"Failed to get DRAVEX revision number.", "no revision"},
        {L"once fail AppSwitchA 0x80004005", L"Failed to set DRAVEX main window as invisible.", "still visible"},
    };
    long bracket = AddPart(L"bracket.dvxprt");
    for (const Row& row : rows) {
        // The counts below are totals over the log, so it is deleted for each row; otherwise the
        // second row would also count the first row's start.
        DeleteFileW((simDir + L"\\" SIMCAD_LOG_FILE).c_str());
        // Only the first start fails: a second start would succeed and run the macro.
        ASSERT_EQ(0u, WriteTextFile(simDir + L"\\" SIMCAD_CONTROL_FILE, std::wstring(row.control) + L"\n"));
        // A new instance per row starts with an empty list of reports, so back() cannot return a
        // report from the row before.
        TaskRecord& instance = NewInstance(3, LogScript);
        EXPECT_TRUE(FAILED(RunResult(instance, {bracket}))) << row.reason;
        ASSERT_FALSE(instance.stateReports.empty()) << row.reason;
        EXPECT_EQ(TaskState_Failed, instance.stateReports.back().state) << row.reason;
        EXPECT_EQ(row.message, instance.stateReports.back().message) << row.reason;
        EXPECT_EQ(1, CountSimLog(L"start ")) << row.reason << ": the application is not started again";
        EXPECT_EQ(0, CountSimLog(L"call RunMacroFileReportingError")) << row.reason;
    }
}

TEST_F(TaskRunTest, ThemeWithoutPermissionEndsTheRunBeforeTheMacro)
{
    long theme = host.Model().AddFile(parts, L"theme.xml", "theme");
    // The file exists in the vault but access to it is refused, which sets this case apart from a
    // theme path that leads nowhere.
    host.Model().deniedFileIds.insert(theme);
    // An assembly, because the theme below is set in Asm3DPDFThemePath.
    long assembly = host.Model().AddFile(parts, L"frame.dvxasm", "");
    TaskRecord& instance = NewInstance(1, ConvertScript);
    instance.values[L"FileFormat"] = HostVariant::Text(L"3D PDF - MBD (*.pdf)");
    instance.values[L"Asm3DPDFThemePath"] = HostVariant::Text(L"<VaultPath>\\Parts\\theme.xml");
    EXPECT_EQ(E_QOR_PERMISSION_DENIED, RunResult(instance, {assembly}));
    // The failure is reported twice: first where the theme is checked, with its specific message,
    // then as the final state of the run. Both carry the same code.
    ASSERT_EQ(2u, instance.stateReports.size());
    EXPECT_EQ(TaskState_Failed, instance.stateReports[0].state);
    EXPECT_EQ(E_QOR_PERMISSION_DENIED, instance.stateReports[0].code);
    EXPECT_EQ(L"No Permission to access 3dPDF Theme Path", instance.stateReports[0].message);
    EXPECT_EQ(TaskState_Failed, instance.stateReports[1].state);
    EXPECT_EQ(E_QOR_PERMISSION_DENIED, instance.stateReports[1].code);
    EXPECT_NE(std::wstring::npos, LogText(instance).find(L"No Permission to access 3dPDF Theme Path '"));
    EXPECT_EQ(0, CountSimLog(L"call RunMacroFileReportingError"));
    // Exactly one quit although no macro ran: the application was already up when the theme was
    // refused, and the failing run still closes it.
    EXPECT_EQ(1, CountSimLog(L"call QuitApplication")) << "the application is closed";
}

// The final state of runs whose macros all ran: failed when the outputs step logged an error, and failed for a
// convert run that converted nothing.
TEST_F(TaskRunTest, FinalStateOfRunsThatPartlyFail)
{
    struct Case {
        const char* reason;
        long kind;
        const wchar_t* script;
        const wchar_t* failing;  // a host method that fails once, or null
        long state;
        const wchar_t* message;  // null for none
    };
    const Case cases[] = {
        {"an output that cannot be added", 1, ConvertScript, L"IQorBatchAdd::AddFileFromPath", TaskState_Failed,
         L"Task finished with errors. Please see the log-file for more details."},
        {"a convert run that saves nothing", 1, LogScript, nullptr, TaskState_Failed, L"No file converted."},
        {"a script run saves nothing by design", 3, LogScript, nullptr, TaskState_Finished, nullptr},
    };
    for (const Case& c : cases) {
        // The cases share one vault, so each needs a file name of its own: bracket1f, bracket1 and
        // bracket3. The f keeps the two convert cases apart.
        long bracket = AddPart(std::wstring(L"bracket") + std::to_wstring(c.kind) + (c.failing ? L"f" : L"") +
                               L".dvxprt");
        TaskRecord& instance = NewInstance(c.kind, c.script);
        if (c.failing)
            host.FailNext(c.failing, E_FAIL);
        // The HRESULT and the final state are separate: a run whose macros all ran returns S_OK
        // and reports code 0 even when its state is Failed.
        EXPECT_EQ(S_OK, RunResult(instance, {bracket})) << c.reason << ": the macros ran";
        ASSERT_FALSE(instance.stateReports.empty()) << c.reason;
        const testhost::TaskStateReport& report = instance.stateReports.back();
        EXPECT_EQ(c.state, report.state) << c.reason;
        EXPECT_EQ(0, report.code) << c.reason;
        EXPECT_EQ(c.message != nullptr, report.hasMessage) << c.reason;
        // Guards the comparison, since comparing a null pointer with a std::wstring is undefined.
        if (c.message) {
            EXPECT_EQ(c.message, report.message) << c.reason;
        }
    }
}

}  // namespace

namespace {

// A VARIANT holding a 2 x 2 array of VARIANTs: a value of no type a task value converts from.
HostVariant Grid()
{
    // Each bound is an element count followed by a lower bound: two dimensions of two elements,
    // both starting at 0.
    SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
    VARIANT grid;
    VariantInit(&grid);
    // The type is set along with the array so that VariantClear below recognises the array and
    // frees it.
    grid.vt = VT_ARRAY | VT_VARIANT;
    grid.parray = SafeArrayCreate(VT_VARIANT, 2, bounds);
    HostVariant value(grid);
    VariantClear(&grid);
    return value;
}

// Runs the instance with an items array of the test's making, which the add-in may replace; the caller
// destroys what the slot holds afterwards.
HRESULT RunWithItems(testhost::TestHost& host, IQorAddIn5* addIn, TaskRecord& instance, SAFEARRAY*& items)
{
    // The record carries raw pointers, so these two ComPtrs hold the references and must live
    // until HandleCommand returns.
    ComPtr<IDispatch> object = host.TaskInstanceObject(instance);
    ComPtr<IQorVault> vault = host.Vault();
    QorCmd record = {};
    record.type = 43;
    record.vault = vault.Get();
    record.taskObject = object.Get();
    // The address of the caller's slot is passed, so an array the add-in puts there is visible to
    // the caller, who destroys that one.
    return addIn->HandleCommand(&record, &items);
}

}  // namespace

// Task values a run cannot use, and items that are no list of files: the run fails as every failed run
// does, with the failure state, a message that says what was wrong and the failure code for the host.
TEST_F(TaskRunTest, BadTaskValuesEndTheRunWithTheFailureStateAndWhatWasWrong)
{
    const long bracket = AddPart(L"bracket.dvxprt");
    // Returns a function to be applied later to an instance. Name and value are captured by copy
    // because the parameters are gone by the time it is called.
    const auto set = [](const wchar_t* name, HostVariant value) {
        return [=](TaskRecord& task) { task.values[name] = value; };
    };
    const auto erase = [](const wchar_t* name) { return [=](TaskRecord& task) { task.values.erase(name); }; };
    struct Case {
        const char* reason;
        long kind;
        std::function<void(TaskRecord&)> spoil;
        HRESULT result;
        long state;
        const wchar_t* message;
    };
    // A missing value gives E_UNEXPECTED and an unreadable one DISP_E_TYPEMISMATCH. With no values
    // at all the message names __script and not __type, so a missing kind is not what stops the
    // run. The last three rows are oddities a run tolerates: it finishes with S_OK and an empty
    // message.
    const Case cases[] = {
        {"no task values at all", 3, [](TaskRecord& task) { task.values.clear(); }, E_UNEXPECTED, TaskState_Failed,
         L"The task value \"__script\" is missing."},
        {"a kind of no number", 3, set(L"__type", Grid()), DISP_E_TYPEMISMATCH, TaskState_Failed,
         L"The task value \"__type\" could not be read."},
        {"a macro of no text", 3, set(L"__script", Grid()), DISP_E_TYPEMISMATCH, TaskState_Failed,
         L"The task value \"__script\" could not be read."},
        {"a version of no number", 3, set(L"__dv_version", Grid()), DISP_E_TYPEMISMATCH, TaskState_Failed,
         L"The task value \"__dv_version\" could not be read."},
        {"a replace flag of no boolean", 3, set(L"ReplaceOutput", Grid()), DISP_E_TYPEMISMATCH, TaskState_Failed,
         L"The task value \"ReplaceOutput\" could not be read."},
        {"a conversion without its format", 1, erase(L"FileFormat"), E_UNEXPECTED, TaskState_Failed,
         L"The task value \"FileFormat\" is missing."},
        {"a format of no text", 1, set(L"FileFormat", Grid()), DISP_E_TYPEMISMATCH, TaskState_Failed,
         L"The task value could not be converted."},
        {"a kind of no known number runs as a script task", 3, set(L"__type", HostVariant::Int(999)), S_OK,
         TaskState_Finished, L""},
        {"a selection list of malformed XML is only written by the run", 3,
         set(L"__selection_list", HostVariant::Text(L"<list><file")), S_OK, TaskState_Finished, L""},
        {"a selection list of an array too", 3, set(L"__selection_list", Grid()), S_OK, TaskState_Finished, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        TaskRecord& instance = NewInstance(c.kind, c.kind == 1 ? ConvertScript : LogScript);
        // Applied after NewInstance has filled in a complete set of values, so one row differs
        // from a working run only by what it spoils.
        c.spoil(instance);
        EXPECT_EQ(c.result, RunResult(instance, {bracket}));
        ASSERT_FALSE(instance.stateReports.empty());
        const testhost::TaskStateReport& report = instance.stateReports.back();
        EXPECT_EQ(c.state, report.state);
        EXPECT_EQ(c.message, report.message);
        // Here the reported code equals the result of the run, unlike runs that fail only in the
        // outputs step, which report code 0.
        EXPECT_EQ(c.result, report.code);
    }

    // Items that are no list of file records are not read as such.
    const int macros = CountSimLog(L"call RunMacroFileReportingError");
    SAFEARRAYBOUND bounds[2] = {{2, 0}, {2, 0}};
    // The first array has the right kind of element type for variants but two dimensions; the
    // other two are vectors with elements of another type, BSTR and 32-bit integers.
    SAFEARRAY* arrays[] = {SafeArrayCreate(VT_VARIANT, 2, bounds), SafeArrayCreateVector(VT_BSTR, 0, 2),
                           SafeArrayCreateVector(VT_I4, 0, 64)};
    // The loop variable is a copy of the pointer and serves as the slot the add-in may change.
    // What it holds after the run is destroyed at the end of the pass, and the entry in arrays is
    // not used again.
    for (SAFEARRAY* items : arrays) {
        TaskRecord& instance = NewInstance(3, LogScript);
        EXPECT_EQ(E_INVALIDARG, RunWithItems(host, addIn, instance, items));
        ASSERT_FALSE(instance.stateReports.empty());
        EXPECT_EQ(TaskState_Failed, instance.stateReports.back().state);
        EXPECT_EQ(L"The items of the command are no list of files.", instance.stateReports.back().message);
        SafeArrayDestroy(items);
    }
    // Compared with the count taken before the loop instead of 0, because the rows above that
    // finish with S_OK did run their macros.
    EXPECT_EQ(macros, CountSimLog(L"call RunMacroFileReportingError")) << "no macro ran for any of them";
}
