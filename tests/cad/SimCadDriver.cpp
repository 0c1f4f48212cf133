// Test-side helpers that drive the simulated CAD application.
#include "SimCadDriver.h"
#include "SimCad.h"
#include <cwchar>
#include "SimFile.h"
#include "SimLogLines.h"

namespace {

// Bounded waits: generous, so that a slow machine does not fail a test; a missing answer still ends it.
const int kPolls = 600;
const DWORD kPollMs = 100;

std::wstring RegisteredCommand()
{
    wchar_t clsid[40];
    StringFromGUID2(CLSID_DravexaApplication, clsid, 40);
    std::wstring key = std::wstring(L"SOFTWARE\\Classes\\CLSID\\") + clsid + L"\\LocalServer32";
    wchar_t value[MAX_PATH] = {};
    DWORD size = sizeof value;
    if (RegGetValueW(HKEY_LOCAL_MACHINE, key.c_str(), nullptr, RRF_RT_REG_SZ, nullptr, value, &size) != ERROR_SUCCESS)
        return std::wstring();
    return value;
}

} // namespace

std::wstring NewSimDir()
{
    static int counter = 0;
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    wchar_t dir[MAX_PATH];
    swprintf(dir, MAX_PATH, L"%lssimcad-%lu-%d", temp, GetCurrentProcessId(), ++counter);
    CreateDirectoryW(dir, nullptr);
    SetEnvironmentVariableW(SIMCAD_DIR_VARIABLE, dir);
    return dir;
}

ComPtr<IDravexaApp> FindInRunningObjectTable(DWORD pid)
{
    wchar_t item[64];
    swprintf(item, 64, SIMCAD_MONIKER_FORMAT, pid);
    ComPtr<IRunningObjectTable> table;
    ComPtr<IMoniker> moniker;
    ComPtr<IUnknown> object;
    if (FAILED(GetRunningObjectTable(0, &table)) || FAILED(CreateItemMoniker(SIMCAD_MONIKER_DELIMITER, item, &moniker)) ||
        table->GetObject(moniker.Get(), &object) != S_OK)
        return ComPtr<IDravexaApp>();
    return QueryAs<IDravexaApp>(object);
}

SimCadProcess::SimCadProcess() : m_dir(NewSimDir())
{
    std::wstring command = RegisteredCommand() + L" /B";
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESHOWWINDOW;
    startup.wShowWindow = SW_MINIMIZE;
    PROCESS_INFORMATION info = {};
    if (!CreateProcessW(nullptr, command.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &info))
        return;
    KernelHandle thread(info.hThread);   // only the process is waited for
    m_process.reset(info.hProcess);
    m_pid = info.dwProcessId;
    for (int i = 0; i < kPolls && !m_app; ++i) {
        Sleep(kPollMs);
        m_app = FindInRunningObjectTable(m_pid);
    }
}

SimCadProcess::~SimCadProcess()
{
    m_app.Reset();
    if (m_process && WaitForSingleObject(m_process.get(), 0) == WAIT_TIMEOUT) {
        TerminateProcess(m_process.get(), 255);
        WaitForSingleObject(m_process.get(), INFINITE);
    }
    m_process.reset();
    WIN32_FIND_DATAW found;
    FindHandle search(FindFirstFileW((m_dir + L"\\*").c_str(), &found));
    for (BOOL more = static_cast<bool>(search); more; more = FindNextFileW(search.get(), &found))
        DeleteFileW((m_dir + L"\\" + found.cFileName).c_str());   // the folder holds files only
    search.reset();
    RemoveDirectoryW(m_dir.c_str());
}

std::vector<std::wstring> SimCadProcess::Log() const
{
    return ReadSimLog(m_dir);
}

bool SimCadProcess::WaitForLog(const std::wstring& prefix) const
{
    for (int i = 0; i < kPolls; ++i) {
        for (const std::wstring& line : Log())
            if (line.rfind(prefix, 0) == 0)
                return true;
        Sleep(kPollMs);
    }
    return false;
}

void SimCadProcess::SetControl(const std::wstring& rules) const
{
    WriteTextFile(m_dir + L"\\" SIMCAD_CONTROL_FILE, rules);
}

DWORD SimCadProcess::WaitForExit() const
{
    DWORD code = STILL_ACTIVE;
    if (m_process && WaitForSingleObject(m_process.get(), kPolls * kPollMs) == WAIT_OBJECT_0)
        GetExitCodeProcess(m_process.get(), &code);
    return code;
}

DWORD EventSink::Advise(IUnknown* source)
{
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> point;
    DWORD cookie = 0;
    if (!source || FAILED(source->QueryInterface(IID_IConnectionPointContainer, &container)) ||
        FAILED(container->FindConnectionPoint(m_events, &point)) || FAILED(point->Advise(this, &cookie)))
        return 0;
    return cookie;
}

HRESULT EventSink::Unadvise(IUnknown* source, DWORD cookie)
{
    ComPtr<IConnectionPointContainer> container;
    ComPtr<IConnectionPoint> point;
    HRESULT hr = source->QueryInterface(IID_IConnectionPointContainer, &container);
    if (SUCCEEDED(hr))
        hr = container->FindConnectionPoint(m_events, &point);
    return SUCCEEDED(hr) ? point->Unadvise(cookie) : hr;
}

STDMETHODIMP EventSink::QueryInterface(REFIID riid, void** out)
{
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IDispatch) && !IsEqualIID(riid, m_events))
        return E_NOINTERFACE;
    *out = static_cast<IDispatch*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) EventSink::Release()
{
    ULONG refs = InterlockedDecrement(&m_refs);
    if (refs == 0)
        delete this;
    return refs;
}

STDMETHODIMP EventSink::GetTypeInfoCount(UINT* count)
{
    if (!count)
        return E_POINTER;
    *count = 0;
    return S_OK;
}

STDMETHODIMP EventSink::GetTypeInfo(UINT, LCID, ITypeInfo** info)
{
    if (info)
        *info = nullptr;
    return E_NOTIMPL;
}

STDMETHODIMP EventSink::GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*)
{
    return E_NOTIMPL;
}

STDMETHODIMP EventSink::Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*)
{
    std::vector<std::wstring> args;
    for (UINT i = params ? params->cArgs : 0; i > 0; --i) {
        ScopedVariant text;
        if (SUCCEEDED(VariantChangeType(text.put(), &params->rgvarg[i - 1], 0, VT_BSTR)))
            args.push_back(TextOf(text.get().bstrVal));
    }
    m_handler(id, args);
    if (result) {
        VariantInit(result);
        result->vt = VT_I4;
        result->lVal = S_OK;
    }
    return S_OK;
}

void WriteAnsiFile(const std::wstring& path, const std::wstring& text)
{
    WriteTextFile(path, text, CP_ACP);
}

bool FileExists(const std::wstring& path)
{
    return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}
