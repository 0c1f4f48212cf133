// DVManager::RunMacro: the macro file and its run in the CAD application, with retries after restarts.
#include <vector>
#include "cad/AddInText.h"
#include "cad/CDVDocument.h"
#include "CodePage.h"
#include "ComFailure.h"
#include "cad/DVManager.h"
#include "SettingsLight.h"

namespace {

struct ReasonText {
    long code;
    int textId;
    const wchar_t* text;
};

// The reasons of the application's run-macro error codes; other codes add no reason.
const ReasonText Reasons[] = {
    {1, 96, L"Invalid argument provided in macro."},
    {2, 97, L"Macros are disabled."},
    {5, 98, L"Out of memory."},
    {6, 99, L"Invalid procedure name."},
    {7, 100, L"Invalid property type."},
    {8, 101, L"Sub or Function expected."},
    {9, 102, L"Invalid parameter count."},
    {10, 103, L"Invalid variable type."},
    {12, 104, L"Unhandled exception."},
    {13, 105, L"Value overflow."},
    {14, 106, L"Type mismatch."},
    {15, 107, L"Required parameter missing."},
    {20, 108, L"Call failed."},
    {22, 109, L"Invalid index provided."},
    {23, 110, L"Permission denied."},
    {25, 111, L"Too many open files."},
    {27, 112, L"File save failed."},
    {28, 113, L"File open failed."},
};

HRESULT LastErrorResult()
{
    return HRESULT_FROM_WIN32(GetLastError());
}

// Writes the macro text in the ANSI code page to a new temporary file "TFR....tmp", then moves it to the
// same name with ".dvb". path holds the ".dvb" name. A failure to create or write throws (the file is
// removed); a failure of the move is returned.
HRESULT WriteMacroFile(const std::wstring& text, std::wstring& path)
{
    wchar_t folder[MAX_PATH + 1] = {}, temporary[MAX_PATH + 1] = {};
    if (!GetTempPathW(MAX_PATH + 1, folder) || !GetTempFileNameW(folder, L"TFR", 0, temporary))
        ThrowComError(LastErrorResult(), nullptr);
    KernelHandle file(CreateFileW(temporary, GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                  nullptr));
    if (!file) {
        HRESULT hr = LastErrorResult();
        DeleteFileW(temporary);
        ThrowComError(hr, nullptr);
    }
    const std::string ansi = ToAnsi(text);
    DWORD written = 0;
    bool ok = ansi.empty() || (WriteFile(file.get(), ansi.data(), static_cast<DWORD>(ansi.size()), &written, nullptr) &&
                               written == ansi.size());
    HRESULT hr = ok ? S_OK : LastErrorResult();
    file.reset();
    if (!ok) {
        DeleteFileW(temporary);
        ThrowComError(hr, nullptr);
    }

    path = temporary;
    size_t dot = path.rfind(L'.');
    path = (dot == std::wstring::npos ? path : path.substr(0, dot)) + L".dvb";
    if (!DeleteFileW(path.c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND) {
        HRESULT deleted = LastErrorResult();
        DeleteFileW(temporary);
        return deleted;
    }
    if (!MoveFileW(temporary, path.c_str())) {
        HRESULT moved = LastErrorResult();
        DeleteFileW(temporary);
        return moved;
    }
    return S_OK;
}

// "ScriptCopyPath" of the add-in's per-user key; empty when absent.
std::wstring ReadScriptCopyPath()
{
    Registry key;
    std::wstring path = std::wstring(ProductKeyName) + L"\\DVTaskAddIn";
    Str copy;
    if (!key.Open(HKEY_CURRENT_USER, path.c_str(), KEY_READ | KEY_WRITE, true) || !key.QueryString(L"ScriptCopyPath", copy))
        return {};
    return std::wstring(copy.c_str());
}

}  // namespace

void DVManager::RunMacro(const std::wstring& macroText)
{
    std::wstring file;
    HRESULT hr = WriteMacroFile(macroText, file);
    long errorCode = 0;
    VARIANT_BOOL success = VARIANT_FALSE;
    if (SUCCEEDED(hr)) {
        int attempts = 3 - failures / 3;
        if (attempts < 0)
            attempts = 0;
        // An attempt the watchdog aborted is followed by one more, once per macro, so that the attempts
        // stay bounded when every attempt is aborted.
        bool abortRetried = false;
        BSTR path = SysAllocString(file.c_str());
        BSTR module = SysAllocString(L"DVMacro1");
        BSTR procedure = SysAllocString(L"main");
        for (;;) {
            StartWatchdog();
            errorCode = 0;
            success = VARIANT_FALSE;
            try {
                if (!application)
                    hr = E_POINTER;
                else if (major < 17)
                    hr = application->RunMacroFile(path, module, procedure, &success);
                else
                    hr = application->RunMacroFileReportingError(path, module, procedure, 0, &errorCode, &success);
            } catch (...) {
                hr = E_UNEXPECTED;
            }
            StopWatchdog();
            detached.clear();  // the documents closed during the macro, now that their events have returned

            if (WatchdogAbort) {
                hr = E_FAIL;
                if (!abortRetried)
                    attempts = 2;
                abortRetried = true;
            } else if (SUCCEEDED(hr) || attempts <= 1) {
                failures = 0;
                break;
            }
            ++failures;
            if (WatchdogAbort) {
                forceRegression = true;
                failures = 0;
            }
            HRESULT restart = CloseCad(true, hr);
            if (SUCCEEDED(restart))
                restart = StartCad();
            if (FAILED(restart)) {
                hr = restart;
                break;
            }
            if (--attempts <= 0)
                break;
        }
        SysFreeString(path);
        SysFreeString(module);
        SysFreeString(procedure);
    }

    std::wstring copyPath = ReadScriptCopyPath();
    if (!copyPath.empty() && !file.empty())
        CopyFileW(file.c_str(), copyPath.c_str(), FALSE);
    if (!file.empty())
        DeleteFileW(file.c_str());

    if (SUCCEEDED(hr) && success)
        return;
    lastError = AddInText(12, L"Failed to run DRAVEX macro.");
    if (errorCode != 0) {
        for (const ReasonText& reason : Reasons) {
            if (reason.code == errorCode)
                lastError += L" " + AddInText(95, L"Reason:") + L" " + AddInText(reason.textId, reason.text);
        }
    }
    ThrowComError(FAILED(hr) ? hr : E_FAIL, nullptr);
}
