// CDVTaskAddIn::Run: the task run from the task values to the final state, with suspend, resume and cancel.
#include <cstdio>
#include <wrl/client.h>
#include "cad/AddInText.h"
#include "addin/CDVTaskAddIn.h"
#include "ComFailure.h"
#include "ComOwners.h"
#include "PathText.h"
#include "TaskValues.h"
#include "TypedSafeArray.h"

using Microsoft::WRL::ComPtr;

namespace {

// The code a cancel request raises through the run.
const HRESULT CancelRequested = 1;

// CheckThemeAccess uses this text twice: as the message of the failed state and in the log, where
// the refused path follows it.
const wchar_t NoThemePermission[] = L"No Permission to access 3dPDF Theme Path";

// GetValue of the instance; S_FALSE when absent, a failure as the host gave it.
HRESULT ReadValue(IQorTaskInstance* instance, const wchar_t* name, ScopedVariant& value)
{
    const ScopedBstr key(name);
    return instance->GetValue(key.get(), value.put());
}

// With raise false the result of the progress call is dropped, so a text that is only for display
// cannot end the run.
void SetProgressText(IQorTaskInstance* instance, LONG position, const std::wstring& text, bool raise)
{
    const ScopedBstr message(text);
    HRESULT hr = instance->SetProgress(position, message.get());
    if (raise)
        ThrowIfFailed(hr);
}

std::wstring MissingValue(const wchar_t* name)
{
    return std::wstring(L"The task value \"") + name + L"\" is missing.";
}

std::wstring UnreadableValue(const wchar_t* name)
{
    return std::wstring(L"The task value \"") + name + L"\" could not be read.";
}

// The description a COM failure carries, or else its code.
std::wstring FailureText(const _com_error& e)
{
    // A _com_error made from a bare code has an empty description, which is why its length is
    // tested before the text is used.
    const _bstr_t description = e.Description();
    if (description.length())
        return static_cast<const wchar_t*>(description);
    wchar_t code[40];
    swprintf(code, 40, L"The task failed with the code 0x%08lX.", static_cast<unsigned long>(e.Error()));
    return code;
}

// Switches the CAD start-up add-ins back on however the run ends.
class CadAddInsRestore {
public:
    explicit CadAddInsRestore(DVManager& manager) : manager(manager) {}
    CadAddInsRestore(const CadAddInsRestore&) = delete;
    CadAddInsRestore& operator=(const CadAddInsRestore&) = delete;
    ~CadAddInsRestore() { manager.DisableCadAddIns(true); }

private:
    DVManager& manager;
};

}  // namespace

// Reads the task kind, lets RunTask work while the CAD add-ins are off, and then has ReportResult
// set the final state. Without a task instance there is nothing to report to, so that case returns
// E_POINTER before any member changes.
HRESULT CDVTaskAddIn::Run(IQorVault* vault, QorCmd* cmd, SAFEARRAY** items)
{
    ComPtr<IQorTaskInstance> instance;
    if (!cmd->taskObject || FAILED(cmd->taskObject->QueryInterface(IID_PPV_ARGS(&instance))) || !instance)
        return E_POINTER;
    // The text is a member and ReportResult prefers it to every other message, so one left by an
    // earlier run would be shown for this run.
    m_runFailure.clear();
    TaskSourceFiles files;
    HRESULT hr;
    try {
        hr = ReadTaskKind(instance.Get(), true, m_taskKind);
    } catch (const _com_error& e) {
        hr = e.Error();
    }
    if (FAILED(hr)) {
        // Reported as every failed run is, with no file list left from an earlier run.
        m_runFailure = UnreadableValue(L"__type");
        m_fileList.Init(vault, m_taskKind, false);
        ReportResult(instance.Get(), hr, files);
        return hr;
    }

    HRESULT runResult;
    {
        // The inner block ends before ReportResult is called, so the destructor of restore has
        // already switched the add-ins back on when the host gets the final state. The destructor
        // also runs if RunTask leaves by an exception.
        m_manager.DisableCadAddIns(false);
        CadAddInsRestore restore(m_manager);
        runResult = RunTask(vault, instance.Get(), cmd, items, files);
    }
    // This serves the run that found no file, for which RunTask returns the code itself. A cancel
    // raised during the run is noted in RunTask's catch block, because the closing steps overwrite
    // its code.
    if (runResult == CancelRequested)
        cmd->cancel = -1;
    hr = ReportResult(instance.Get(), runResult, files);
    files.clear();
    // A failure of the run wins over a failure to report it. Otherwise the caller gets
    // ReportResult's code, which can be the positive CancelRequested.
    return runResult < 0 ? runResult : hr;
}

// The first try block reads the task values and returns at once on failure, as no CAD application
// has been started yet. The second does the work; what it raises is caught and falls through to
// the closing steps, while its direct returns skip them.
HRESULT CDVTaskAddIn::RunTask(IQorVault* vault, IQorTaskInstance* instance, QorCmd* cmd, SAFEARRAY** items,
                              TaskSourceFiles& files)
{
    std::wstring script;
    const wchar_t* reading = nullptr;  // the task value being read and converted
    const auto failed = [this](HRESULT hr, const std::wstring& text) {
        m_runFailure = text;
        return hr;
    };
    try {
        ScopedVariant value;
        // The catch block uses this name: if TaskValueBoolean raises here, the message says that
        // "ReplaceOutput" could not be read. The pointer is null around calls that read no task
        // value, and the error's own text is used for those.
        reading = L"ReplaceOutput";
        HRESULT hr = ReadValue(instance, reading, value);
        if (FAILED(hr))
            return failed(hr, UnreadableValue(reading));
        // An absent value arrives as S_FALSE, which FAILED lets pass, so the variant is converted
        // only on S_OK and the option is otherwise false.
        const bool replaceOutput = hr == S_OK && TaskValueBoolean(value.get());
        reading = nullptr;
        hr = m_fileList.Init(vault, m_taskKind, replaceOutput);
        if (FAILED(hr))
            return failed(hr, L"The vault's root folder could not be read.");
        reading = L"__script";
        hr = ReadValue(instance, reading, value);
        // The script has no default, so its absence ends the run. S_FALSE equals CancelRequested
        // (both are 1), and returning it unchanged would make Run treat the missing script as a
        // cancel.
        if (hr == S_FALSE)
            return failed(E_UNEXPECTED, MissingValue(reading));
        if (FAILED(hr))
            return failed(hr, UnreadableValue(reading));
        script = TaskValueText(value.get());
        reading = L"__dv_version";
        hr = ReadValue(instance, reading, value);
        if (FAILED(hr))
            return failed(hr, UnreadableValue(reading));
        // Without a stored version the year is 0.
        const int year = hr == S_OK ? TaskValueInteger(value.get()) : 0;
        reading = nullptr;
        m_manager.SetRunOptions(&m_fileList, m_taskKind, instance, year);
    } catch (const _com_error& e) {
        return failed(e.Error(), reading ? UnreadableValue(reading) : FailureText(e));
    }

    HRESULT runResult = S_OK;
    LONG total = 0;
    std::wstring logPath;
    try {
        m_scriptContext.Init(vault, instance, script);
        // This first poll comes before the files are collected, so a cancel that is already
        // pending costs no work on the file list and no start of the CAD application.
        PollSuspendCancel(instance);
        m_fileList.CollectFiles(vault, instance, items ? *items : nullptr, files, true);
        if (files.empty())
            return CancelRequested;  // no file: the CAD application is not started
        logPath = m_scriptContext.LogFilePath();
        m_fileList.CheckOutLogFile(logPath);
        HRESULT hr = m_manager.StartCad();
        // A failed start gets one second attempt, which is told the first failure's code. If that
        // fails too, its own code ends the run.
        if (FAILED(hr)) {
            hr = m_manager.RestartCad(hr);
            if (FAILED(hr))
                return hr;
        }

        // Every kind but printing has one extra step for adding the outputs to the vault. Three
        // files to convert give a total of 4: the files stand at 0, 1 and 2, the vault step at 3
        // and the end at 4. Three files to print give 3.
        total = static_cast<LONG>(files.size()) + (m_taskKind != PrintTaskKind ? 1 : 0);
        ScopedBstr first, second, third;
        ComPtr<IDravexaApp> application = m_manager.GetApplication();
        ThrowIfFailed(application ? application->VersionTexts(first.put(), second.put(), third.put()) : E_POINTER);
        const std::wstring cadVersion = first.Text();

        for (size_t i = 0; i < files.size(); ++i) {
            TaskFileRecord& record = *files[i];
            // Requests are looked at once per file, before its work begins, so a suspend or cancel
            // that comes during a macro takes effect only after KeepCadHealthy has returned.
            PollSuspendCancel(instance);
            if (m_taskKind == ConvertTaskKind) {
                hr = CheckThemeAccess(instance, record, logPath);
                if (hr != S_OK)
                    return hr;
            }
            const ScopedBstr path(record.path);
            if (i == 0)
                ThrowIfFailed(instance->StartProgress(total, 0, path.get()));
            else
                ThrowIfFailed(instance->SetProgress(static_cast<LONG>(i), path.get()));
            // Both 0 and -1 select the latest version: with latestVersion 7 a record of version -1
            // runs as 7, while version 3 stays 3.
            const int version = record.version == 0 || record.version == -1 ? record.latestVersion : record.version;
            m_scriptContext.SetFile(record, record.configuration, record.fileId, record.folderId, version);
            m_fileList.SetCurrentSource(&record);
            m_manager.RunMacro(m_scriptContext.BuildFileScript(cadVersion));
            m_manager.KeepCadHealthy();
        }
    } catch (const _com_error& e) {
        runResult = e.Error();
        // The cancel code is positive, so the result of CloseCad replaces it below; the cancel has
        // to be passed to the host's command here. Once files exist, a failure leaves m_runFailure
        // alone and ReportResult asks m_manager for the text.
        if (runResult == CancelRequested)
            cmd->cancel = -1;
        else if (files.empty())
            m_runFailure = FailureText(e);  // before any file: the items, the log or the vault
    }

    // The closing steps run after a failure or cancel too. The closing of the application replaces a cancel's
    // result; the later steps replace the run result only with a failure of theirs.
    HRESULT hr = m_manager.CloseCad(true, S_OK);
    if (runResult >= 0)
        runResult = hr;
    // The total is still 0 when the run ended before the files were counted, and then no progress
    // text is sent.
    if (total > 1 && m_taskKind != PrintTaskKind)
        SetProgressText(instance, total - 1, AddInText(164, L"Adding files to vault..."), false);
    m_fileList.AddOutputsToVault(vault, instance, m_scriptContext);
    // Keeps the first failure only: if adding the log fails and the list written after it fails
    // too, the code of the log is returned. Each step still runs whatever the earlier ones gave.
    auto keep = [&runResult](HRESULT step) {
        if (runResult >= 0 && FAILED(step))
            runResult = step;
    };
    if (m_taskKind == ConvertTaskKind)
        keep(m_fileList.WriteList(instance, m_taskKind, nullptr));
    keep(m_fileList.AddFileToVault(logPath));
    if (m_taskKind == ConvertTaskKind || m_taskKind == PrintTaskKind)
        keep(m_fileList.WriteList(instance, m_taskKind, &files));
    const ScopedBstr empty(std::wstring{});
    keep(instance->SetProgress(total, empty.get()));
    return runResult;
}

// The theme of a 3D PDF conversion must be readable: S_OK lets the file run; anything else ends the run with
// that result. The CAD application is closed on every such way out, so that the next run does not meet sinks
// the application still calls.
HRESULT CDVTaskAddIn::CheckThemeAccess(IQorTaskInstance* instance, const TaskFileRecord& record,
                                       const std::wstring& logPath)
{
    HRESULT result = S_OK;
    try {
        ScopedVariant value;
        HRESULT hr = ReadValue(instance, L"FileFormat", value);
        ThrowIfFailed(hr);
        if (hr == S_FALSE) {
            result = E_UNEXPECTED;
            m_runFailure = MissingValue(L"FileFormat");
        } else if (_wcsicmp(TaskValueText(value.get()).c_str(), AddInText(185, L"3D PDF - MBD (*.pdf)").c_str()) == 0 &&
                   record.isNative) {
            const std::wstring extension = ExtensionOfPath(record.path);
            // The extension is compared without its dot and in any letter case. Any other
            // extension leaves the name null and the theme path empty, so the file runs without an
            // access check.
            const wchar_t* name = _wcsicmp(extension.c_str(), L"dvxasm") == 0   ? L"Asm3DPDFThemePath"
                                  : _wcsicmp(extension.c_str(), L"dvxprt") == 0 ? L"Part3DPDFThemePath"
                                                                                : nullptr;
            std::wstring themePath;
            if (name) {
                hr = ReadValue(instance, name, value);
                ThrowIfFailed(hr);
                // A missing theme value ends the run, whereas a value that is present but empty
                // passes, since the access check below needs a path.
                if (hr == S_FALSE) {
                    result = E_UNEXPECTED;
                    m_runFailure = MissingValue(name);
                } else {
                    themePath = TaskValueText(value.get());
                }
            }
            if (result == S_OK && !themePath.empty() && !m_fileList.CanAccessVaultPath(themePath)) {
                const ScopedBstr message(NoThemePermission);
                VARIANT none;
                VariantInit(&none);
                // This way out sets the failed state itself. The log line is written before the
                // log file is added to the vault, so that the stored file holds it, and the file
                // is added here because RunTask returns at once and does not reach its closing
                // steps.
                instance->SetState(TaskState_Failed, E_QOR_PERMISSION_DENIED, message.get(), none, 0);
                m_scriptContext.AppendLog(std::wstring(NoThemePermission) + L" '" + themePath + L"' ");
                m_manager.CloseCad(true, S_OK);
                m_fileList.AddFileToVault(logPath);
                return E_QOR_PERMISSION_DENIED;
            }
        }
    } catch (const _com_error& e) {
        result = e.Error();
        m_runFailure = FailureText(e);
    }
    if (result != S_OK)
        m_manager.CloseCad(true, S_OK);
    return result;
}

// A suspend request is answered with Suspended, then the state is read after each pause until it
// changes. ResumeRequested leads to Running and a normal return; a cancel made during the
// suspension leaves the loop and is raised by the last test.
void CDVTaskAddIn::PollSuspendCancel(IQorTaskInstance* instance)
{
    LONG state = 0;
    ThrowIfFailed(instance->GetState(&state));
    if (state == TaskState_SuspendRequested) {
        VARIANT none;
        VariantInit(&none);
        ThrowIfFailed(instance->SetState(TaskState_Suspended, 0, nullptr, none, 0));
        // The wait goes on only while the host keeps the run suspended; a state it does not expect ends it.
        while (state == TaskState_Suspended || state == TaskState_SuspendRequested) {
            Sleep(DVManager::Timings().suspendPollMs);
            ThrowIfFailed(instance->GetState(&state));
        }
        if (state == TaskState_ResumeRequested)
            ThrowIfFailed(instance->SetState(TaskState_Running, 0, nullptr, none, 0));
    }
    // The code is a success value that ThrowIfFailed would let pass, so it is raised explicitly
    // for RunTask's catch block.
    if (state == TaskState_CancelRequested)
        ThrowComError(CancelRequested, nullptr);
}

HRESULT CDVTaskAddIn::ReportResult(IQorTaskInstance* instance, HRESULT runResult, const TaskSourceFiles& files)
{
    LONG current = 0;
    HRESULT hr = instance->GetState(&current);
    if (FAILED(hr))
        return hr;
    // A cancel request that still stands is handed back without setting any state or sending any
    // file records.
    if (current == TaskState_CancelRequested)
        return CancelRequested;

    // Any result but 0 counts as failed, also the positive CancelRequested of a run that found no
    // file.
    LONG state = runResult != 0 ? TaskState_Failed : TaskState_Finished;
    std::wstring message;
    if (runResult != 0) {
        // The most specific text wins: the failure noted during the run, then the lack of files,
        // then what the CAD manager reports.
        message = !m_runFailure.empty() ? m_runFailure
                  : files.empty()         ? AddInText(143, L"No file selected.")
                                          : m_manager.ErrorText();
    } else if (m_fileList.HasErrors()) {
        state = TaskState_Failed;
        message = AddInText(165, L"Task finished with errors. Please see the log-file for more details.");
    }
    std::vector<TaskResultFileRecord> outputs;
    hr = m_fileList.ResultFiles(outputs, state == TaskState_Failed);
    if (FAILED(hr))
        return hr;
    // A conversion that met no error but counts no output is shown as failed too, although the
    // returned code stays 0.
    if (state == TaskState_Finished && m_taskKind == ConvertTaskKind && m_fileList.CountOutputs(false, true) == 0) {
        state = TaskState_Failed;
        message = AddInText(144, L"No file converted.");
    }

    try {
        // One array carries the outputs first and the sources after them: 2 outputs and 3 sources
        // fill the places 0 to 1 and 2 to 4. Its size must stay the sum of both, because the loops
        // below write without a check.
        TypedSafeArray<TaskResultFileRecord> records = MakeResultFileRecords(static_cast<ULONG>(outputs.size() + files.size()));
        ULONG at = 0;
        for (const TaskResultFileRecord& output : outputs)
            records[at++] = {output.fileId, 1, output.folderId, output.version};
        for (const auto& source : files)
            records[at++] = {source->fileId, 1, source->folderId,
                             source->version == -1 ? source->latestVersion : source->version};
        VARIANT results;
        VariantInit(&results);
        results.vt = VT_ARRAY;  // the type word alone, as the host expects it
        results.parray = records.Detach();
        const ScopedBstr text(message);
        return FAILED(hr = instance->SetState(state, runResult, message.empty() ? nullptr : text.get(), results, 0))
                   ? hr
                   : runResult;
    } catch (const _com_error& e) {
        return e.Error();
    }
}
