// DVManager: the one CAD application process a task run drives: start, health, close, start-up add-ins,
// macro execution with its watchdog, and the application's events.
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include "UniqueHandle.h"
#include <vector>
#include "cad/CadEventSink.h"
#include "Dravexa.h"
#include "QorHost.h"

class CDVDocument;
class CadOutputs;

// The waits of a task run, its manager and its watchdog. The shipped values are the defaults; tests shorten them.
struct CadTimings {
    DWORD suspendPollMs = 5000;    // between the state reads of a suspended run
    int rotLookups = 120;          // running-object-table lookups after the start
    DWORD rotLookupMs = 1000;      // wait before each lookup
    int quitPolls = 11;            // exit polls after QuitApplication
    int terminatePolls = 46;       // exit polls after terminating
    DWORD closePollMs = 1000;      // wait before each exit poll
    int watchdogRounds = 1800;     // rounds before a hung macro's application is ended
    DWORD watchdogRoundMs = 1000;  // length of one round
};

// Set by the watchdog when it answers a window whose title ends in "Dravex Task Scheduler"; cleared at
// each watchdog start. The run's thread reads it only after the watchdog has stopped.
extern std::atomic<bool> WatchdogAbort;

class DVManager : private CadEventHandler {
public:
    DVManager();
    DVManager(const DVManager&) = delete;
    DVManager& operator=(const DVManager&) = delete;
    // Closes an application that is still held.
    ~DVManager();

    // The process-wide waits (a test seam; the defaults are the shipped values).
    static CadTimings& Timings();

    // Keeps the run's result list, kind and requested year (0: default installation), forgets the watched
    // documents, and for a convert task reads the sheet and configuration choices of the instance.
    // Raises the host's failure of a read or conversion.
    void SetRunOptions(CadOutputs* resultList, int taskKind, IQorTaskInstance* instance, int year);

    HRESULT StartCad();
    // Closes the application: politely when result is a success, then by force. S_OK when the process was
    // gone already or no failure text is set; otherwise the result (a failure when the process survived
    // its termination, lastError then says so).
    HRESULT CloseCad(bool wait, HRESULT result);
    HRESULT RestartCad(HRESULT result);
    // Before each file: restarts after 100 runs or a grown working set, starts when none runs. Raises
    // _com_error on failure.
    void KeepCadHealthy();
    // 0 baseline taken, 1 fine, 2 grown, 3 process not readable.
    int CheckMemory();

    // Runs the macro text in the application under the watchdog, with retries after restarts. Returns when
    // the macro ran and reported success; else sets lastError and raises _com_error.
    void RunMacro(const std::wstring& macroText);

    // The command that starts the application with the given class: executable and " /B" or " /R".
    std::wstring BuildCommandLine(REFCLSID classId);
    std::wstring ReadInstallFolder(REGSAM view) const;
    int ReadOfficeInstalled(REGSAM view) const;
    bool ReadExeVersion(const std::wstring& path);

    // Switches the per-user start-up add-ins of the application off (restore false) or back on.
    void DisableCadAddIns(bool restore);

    std::wstring ConfigurationLabel(const std::wstring& activeConfiguration) const;
    std::wstring SheetLabel(const std::wstring& currentSheet) const;
    // lastError with every " 0" removed.
    std::wstring ErrorText() const;
    // The application with a reference added; null when none runs.
    Microsoft::WRL::ComPtr<IDravexaApp> GetApplication() const { return application; }

    // Attaches a document sink to every open document not watched yet; the result of the last call.
    HRESULT AttachOpenDocuments();
    // Stops watching a document (its sink is deleted once the event that removed it has returned);
    // S_FALSE when it was not watched.
    HRESULT DetachDocument(CDVDocument* document);

    // Seen by the document sinks.
    bool RegressionMode() const { return regressionMode; }
    short Major() const { return major; }
    short Minor() const { return minor; }
    void CountRun() { ++runs; }
    int Runs() const { return runs; }
    const std::wstring& LastError() const { return lastError; }
    size_t WatchedDocuments() const { return documents.size(); }
    int Year() const { return year; }
    DWORD ProcessId() const { return pid; }

private:
    void OnCadEvent(DISPID id, const DISPPARAMS& params) override;
    void UnwatchDocuments();
    void DisableAddInsUnder(const std::wstring& keyPath);
    void StartWatchdog();
    void StopWatchdog();
    static DWORD WINAPI WatchdogThread(void* manager);
    void Watch();
    void AnswerWindow(HWND window);
    void EndProcessFromWatchdog();
    void SetError(int textId, const wchar_t* defaultText);
    void SetErrorWithYear(int textId, const wchar_t* defaultText);

    CadSubscription applicationSink;
    bool regressionMode = false;
    bool takeBaseline = false;
    Microsoft::WRL::ComPtr<IDravexaApp> application;
    struct WatchedDocument {
        Microsoft::WRL::ComPtr<IUnknown> identity;  // the key's reference
        std::unique_ptr<CDVDocument> sink;
    };
    std::map<IUnknown*, WatchedDocument> documents;
    std::vector<std::unique_ptr<CDVDocument>> detached;            // unsubscribed, deleted after their event
    short major = 0;
    short minor = 0;
    std::wstring lastError;
    CadOutputs* resultList = nullptr;
    DWORD pid = 0;
    int year = 0;
    int runs = 0;
    SIZE_T baseline = 0;
    KernelHandle watchdogStop;
    KernelHandle watchdogThread;
    int taskKind = 0;
    int failures = 0;
    std::map<std::wstring, std::wstring> disabledAddIns;
    std::wstring namedSheet;
    int fileSheets = 0;
    int outputSheets = 0;
    std::wstring namedConf;
    int fileConfs = 0;
    int outputConfs = 0;
    bool forceRegression = false;

    // The started process: the run's thread and the watchdog both use it.
    std::mutex processLock;
    KernelHandle process;
};
