// DVManager: starting, watching, keeping healthy and closing the CAD application process.
#include "cad/DVManager.h"
#include <psapi.h>
#include <cwchar>
#include "cad/AddInText.h"
#include "Placeholders.h"
#include "cad/CDVDocument.h"
#include "ComFailure.h"

using Microsoft::WRL::ComPtr;

namespace {

const wchar_t ProgId[] = L"Dravexa.Application";

std::wstring Format(const wchar_t* format, int value)
{
    wchar_t text[300];
    _snwprintf(text, 299, format, value);
    text[299] = 0;
    return text;
}

// Reads an integer task value of the instance into field; absent leaves it. Raises the host's failure.
void ReadInteger(IQorTaskInstance* instance, const wchar_t* name, int& field)
{
    VARIANT value;
    VariantInit(&value);
    BSTR key = SysAllocString(name);
    HRESULT hr = instance->GetValue(key, &value);
    SysFreeString(key);
    ThrowIfFailed(hr);
    if (hr == S_FALSE) {
        VariantClear(&value);
        return;
    }
    hr = VariantChangeType(&value, &value, 0, VT_I4);
    if (SUCCEEDED(hr))
        field = value.lVal;
    VariantClear(&value);
    ThrowIfFailed(hr);
}

void ReadText(IQorTaskInstance* instance, const wchar_t* name, std::wstring& field)
{
    VARIANT value;
    VariantInit(&value);
    BSTR key = SysAllocString(name);
    HRESULT hr = instance->GetValue(key, &value);
    SysFreeString(key);
    ThrowIfFailed(hr);
    if (hr == S_FALSE) {
        VariantClear(&value);
        return;
    }
    hr = VariantChangeType(&value, &value, 0, VT_BSTR);
    if (SUCCEEDED(hr))
        field.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    ThrowIfFailed(hr);
}

bool Exited(HANDLE process)
{
    return WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
}

// Polls the process's exit up to count times, waiting before each poll; true when it has ended.
bool PollExit(HANDLE process, int count, DWORD waitMs)
{
    for (int i = 0; i < count; ++i) {
        Sleep(waitMs);
        if (Exited(process))
            return true;
    }
    return false;
}

}  // namespace

DVManager::DVManager() : applicationSink(DIID_DDravexaEvents, this) {}

DVManager::~DVManager()
{
    if (application || process)
        CloseCad(true, S_OK);
    StopWatchdog();
}

CadTimings& DVManager::Timings()
{
    static CadTimings timings;
    return timings;
}

void DVManager::SetError(int textId, const wchar_t* defaultText)
{
    lastError = AddInText(textId, defaultText);
}

void DVManager::SetErrorWithYear(int textId, const wchar_t* defaultText)
{
    lastError = FillPlaceholders(AddInText(textId, defaultText).c_str(), {std::to_wstring(year)});
}

void DVManager::SetRunOptions(CadOutputs* list, int kind, IQorTaskInstance* instance, int requestedYear)
{
    resultList = list;
    taskKind = kind;
    year = requestedYear;
    UnwatchDocuments();
    if (kind != 1 || !instance)
        return;
    ReadInteger(instance, L"FileSheets", fileSheets);
    ReadInteger(instance, L"OutputSheets", outputSheets);
    ReadText(instance, L"NamedSheet", namedSheet);
    ReadInteger(instance, L"FileConfs", fileConfs);
    ReadInteger(instance, L"OutputConfs", outputConfs);
    ReadText(instance, L"NamedConf", namedConf);
}

HRESULT DVManager::StartCad()
{
    lastError.clear();
    application.Reset();

    std::wstring progId = year ? Format((std::wstring(ProgId) + L".%d").c_str(), year - 1992) : ProgId;
    CLSID classId = {};
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &classId);
    if (FAILED(hr) && year > 0) {
        hr = CLSIDFromProgID(ProgId, &classId);
        if (SUCCEEDED(hr))
            year = 0;
    }
    if (FAILED(hr)) {
        SetErrorWithYear(8, L"DRAVEX %d is not installed.");
        return hr;
    }

    // Dialogs the application shows while it starts are answered too.
    StartWatchdog();
    std::wstring commandLine = BuildCommandLine(classId);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // Minimised without taking the focus from whoever works at the desktop.
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_MINIMIZE;
    PROCESS_INFORMATION started = {};
    bool created = CreateProcessW(nullptr, &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                                  &started) != FALSE;
    ComPtr<IUnknown> found;
    if (created) {
        const KernelHandle startedThread(started.hThread);  // not needed: closed at once
        {
            std::lock_guard<std::mutex> lock(processLock);
            process.reset(started.hProcess);
            pid = started.dwProcessId;
        }
        ComPtr<IRunningObjectTable> table;
        ComPtr<IMoniker> moniker;
        if (SUCCEEDED(GetRunningObjectTable(0, &table)) &&
            SUCCEEDED(CreateItemMoniker(L"!", Format(L"Dravex_PID_%d", static_cast<int>(pid)).c_str(), &moniker))) {
            const CadTimings& timings = Timings();
            for (int i = 0; i < timings.rotLookups && !found; ++i) {
                Sleep(timings.rotLookupMs);
                if (table->GetObject(moniker.Get(), &found) != S_OK)
                    found.Reset();
            }
        }
        if (found) {
            application.Reset();
            hr = found.As(&application);
        } else {
            TerminateProcess(started.hProcess, 255);
        }
    }
    StopWatchdog();

    if (!created || !found) {
        SetErrorWithYear(10, L"Failed to start DRAVEX %d.");
        return E_FAIL;
    }
    if (hr == REGDB_E_CLASSNOTREG) {
        SetErrorWithYear(8, L"DRAVEX %d is not installed.");
        return hr;
    }
    if (FAILED(hr))
        return hr;

    BSTR revision = nullptr;
    hr = application->RevisionNumber(&revision);
    int readMajor = 0, readMinor = 0;
    bool parsed = SUCCEEDED(hr) && revision && swscanf(revision, L"%d.%d", &readMajor, &readMinor) == 2;
    SysFreeString(revision);
    if (!parsed) {
        SetError(94, L"Failed to get DRAVEX revision number.");
        return FAILED(hr) ? hr : E_FAIL;
    }
    major = static_cast<short>(readMajor);
    minor = static_cast<short>(readMinor);

    hr = application->SetUserPreferenceToggle(290, VARIANT_TRUE);
    if (SUCCEEDED(hr))
        hr = application->SetUserPreferenceToggle(291, VARIANT_TRUE);
    if (SUCCEEDED(hr))
        hr = application->SetUserPreferenceIntegerValue(253, 0);
    if (FAILED(hr))
        return hr;

    hr = applicationSink->Advise(application.Get());
    if (FAILED(hr)) {
        SetError(9, L"Failed to attach event handlers to DRAVEX.");
        return hr;
    }

    application->put_Visible(VARIANT_FALSE);
    hr = application->AppSwitchA(VARIANT_TRUE);
    if (SUCCEEDED(hr)) {
        ComPtr<IDravexaFrame> frame;
        hr = application->get_Frame(&frame);
        LONG handle = 0;
        if (SUCCEEDED(hr))
            hr = frame ? frame->FrameWindowHandle(&handle) : E_POINTER;
        if (SUCCEEDED(hr)) {
            HWND window = static_cast<HWND>(LongToHandle(handle));
            ShowWindow(window, SW_SHOWMAXIMIZED);
            ShowWindow(window, SW_HIDE);
            hr = application->AppOptionSwitch(30, VARIANT_FALSE);
            if (SUCCEEDED(hr))
                hr = application->AppSwitchB(VARIANT_FALSE);
        }
    }
    if (FAILED(hr))
        SetError(93, L"Failed to set DRAVEX main window as invisible.");
    takeBaseline = true;
    runs = 0;
    return hr;
}

void DVManager::UnwatchDocuments()
{
    for (auto& entry : documents) {
        entry.second.sink->Unadvise();
        detached.push_back(std::move(entry.second.sink));
    }
    documents.clear();
}

HRESULT DVManager::CloseCad(bool wait, HRESULT result)
{
    applicationSink->Unadvise();
    UnwatchDocuments();

    HANDLE running = nullptr;
    {
        std::lock_guard<std::mutex> lock(processLock);
        running = process.get();
    }
    bool gone = !running || Exited(running);

    if (!application) {
        result = E_POINTER;
    } else if (SUCCEEDED(result)) {
        result = application->AppSwitchA(VARIANT_FALSE);
        if (SUCCEEDED(result))
            result = application->AppOptionSwitch(30, VARIANT_TRUE);
        if (SUCCEEDED(result))
            result = application->AppSwitchB(VARIANT_FALSE);
        if (SUCCEEDED(result))
            result = application->CloseEveryDocument(VARIANT_TRUE);
        if (SUCCEEDED(result))
            result = application->QuitApplication();
    }

    // A process that is gone needs no closing and the close succeeds; the text of the failure that brought
    // the run here stays for its report.
    if (!gone) {
        const CadTimings& timings = Timings();
        bool ended = false;
        if (SUCCEEDED(result) && wait)
            ended = PollExit(running, timings.quitPolls, timings.closePollMs);
        if (!ended) {
            TerminateProcess(running, 255);
            ended = PollExit(running, wait ? timings.terminatePolls : 0, timings.closePollMs) || Exited(running);
        }
        if (!ended) {
            SetError(11, L"Failed to close DRAVEX application.");
            if (SUCCEEDED(result))
                result = E_FAIL;
        }
    }

    application.Reset();
    detached.clear();
    if (running && Exited(running)) {
        std::lock_guard<std::mutex> lock(processLock);
        process.reset();
        pid = 0;
    }
    // A failure text of the running application (a start that failed after the process was up, or the
    // close itself) makes the close fail, so that no restart follows it.
    return gone || lastError.empty() ? S_OK : result;
}

HRESULT DVManager::RestartCad(HRESULT result)
{
    ++failures;
    if (WatchdogAbort) {
        forceRegression = true;
        failures = 0;
    }
    HRESULT hr = CloseCad(true, result);
    if (FAILED(hr))
        return hr;
    return StartCad();
}

void DVManager::KeepCadHealthy()
{
    HRESULT hr = S_OK;
    if (runs >= 100 || CheckMemory() == 2)
        hr = RestartCad(S_OK);
    else if (!application)
        hr = StartCad();
    ++runs;
    takeBaseline = false;
    ThrowIfFailed(hr);
}

int DVManager::CheckMemory()
{
    PROCESS_MEMORY_COUNTERS counters = {};
    counters.cb = sizeof counters;
    bool read = false;
    {
        std::lock_guard<std::mutex> lock(processLock);
        read = process && GetProcessMemoryInfo(process.get(), &counters, sizeof counters);
    }
    if (!read)
        return 3;
    if (takeBaseline) {
        baseline = counters.WorkingSetSize;
        return 0;
    }
    return counters.WorkingSetSize > 2 * baseline && counters.WorkingSetSize > 0x10000000 ? 2 : 1;
}

std::wstring DVManager::SheetLabel(const std::wstring& currentSheet) const
{
    if (!(fileSheets & 4)) {
        if (outputSheets & 2)
            return AddInText(170, L"All sheets");
        if (outputSheets & 8)
            return namedSheet;
    }
    return currentSheet;
}

std::wstring DVManager::ConfigurationLabel(const std::wstring& activeConfiguration) const
{
    if (!(fileConfs & 4)) {
        if (outputConfs & 2)
            return AddInText(169, L"All configurations");
        if (outputConfs & 8)
            return namedConf;
    }
    return activeConfiguration;
}

std::wstring DVManager::ErrorText() const
{
    std::wstring text = lastError;
    for (size_t at; (at = text.find(L" 0")) != std::wstring::npos;)
        text.erase(at, 2);
    return text;
}

void DVManager::OnCadEvent(DISPID id, const DISPPARAMS&)
{
    if (id == 7 || id == 12 || id == 22)
        AttachOpenDocuments();
}

HRESULT DVManager::AttachOpenDocuments()
{
    // A call of the walk may bring in another event on this thread, whose walk attaches at once what the
    // application opened meanwhile.
    if (!application)
        return S_OK;
    ComPtr<IDravexaModelDoc> document;
    HRESULT hr = application->FirstOpenDocument(&document);
    while (SUCCEEDED(hr) && document) {
        ComPtr<IUnknown> identity;
        hr = document.As(&identity);
        if (FAILED(hr))
            break;
        if (!documents.count(identity.Get())) {
            long type = 0;
            hr = document->GetType(&type);
            if (FAILED(hr))
                break;
            auto sink = std::make_unique<CDVDocument>(resultList, this, document.Get(), static_cast<DocumentType>(type),
                                                      taskKind, major, minor);
            hr = sink->Advise();
            if (FAILED(hr)) {
                sink->Unadvise();
                break;
            }
            IUnknown* key = identity.Get();
            if (documents.count(key)) {
                // A walk inside one of this walk's calls attached the document first.
                sink->Unadvise();
                detached.push_back(std::move(sink));
            } else {
                documents[key] = WatchedDocument{std::move(identity), std::move(sink)};
            }
        }
        ComPtr<IDravexaModelDoc> next;
        hr = document->NextOpenDocument(&next);
        document = next;
    }
    return hr;
}

HRESULT DVManager::DetachDocument(CDVDocument* document)
{
    for (auto it = documents.begin(); it != documents.end(); ++it) {
        if (it->second.sink.get() != document)
            continue;
        std::unique_ptr<CDVDocument> sink = std::move(it->second.sink);
        documents.erase(it);
        HRESULT hr = sink->Unadvise();
        detached.push_back(std::move(sink));
        return hr;
    }
    return S_FALSE;
}
