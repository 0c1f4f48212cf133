// Test-side helpers that drive the simulated CAD application: start it as the add-in does, find it in the
// running-object table, read its call log, write its control file, and receive its events.
#pragma once
#include "Dravexa.h"
#include "SimCom.h"
#include "UniqueHandle.h"
#include <functional>
#include <ocidl.h>
#include <string>
#include <vector>

// A fresh folder for one simulator's log and control file, named in SIMCAD_DIR_VARIABLE for the processes
// this process starts from now on.
std::wstring NewSimDir();

// One simulated application started with CreateProcess from the registered LocalServer32 command and " /B",
// found in the running-object table. The destructor ends the process (by its handle) when it still runs and
// removes its folder.
class SimCadProcess
{
public:
    SimCadProcess();
    SimCadProcess(const SimCadProcess&) = delete;
    SimCadProcess& operator=(const SimCadProcess&) = delete;
    ~SimCadProcess();

    const std::wstring& Dir() const { return m_dir; }
    IDravexaApp* App() const { return m_app.Get(); }
    HANDLE Process() const { return m_process.get(); }
    DWORD Pid() const { return m_pid; }
    // The call log, one entry a line.
    std::vector<std::wstring> Log() const;
    // Waits (bounded) until a log line begins with prefix; false when none came.
    bool WaitForLog(const std::wstring& prefix) const;
    void SetControl(const std::wstring& rules) const;
    // Waits (bounded) for the process to end; its exit code, or STILL_ACTIVE.
    DWORD WaitForExit() const;

private:
    std::wstring m_dir;
    KernelHandle m_process;
    DWORD m_pid = 0;
    ComPtr<IDravexaApp> m_app;
};

// The application looked up in the running-object table under the item moniker of that process id.
ComPtr<IDravexaApp> FindInRunningObjectTable(DWORD pid);

// An event sink that answers one dispatch interface and hands every call to a handler.
class EventSink : public IDispatch
{
public:
    using Handler = std::function<void(DISPID, const std::vector<std::wstring>& args)>;
    EventSink(REFIID events, Handler handler) : m_events(events), m_handler(std::move(handler)) {}

    // Subscribes on source; the cookie, 0 on failure.
    DWORD Advise(IUnknown* source);
    HRESULT Unadvise(IUnknown* source, DWORD cookie);

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&m_refs); }
    STDMETHODIMP_(ULONG) Release() override;
    STDMETHODIMP GetTypeInfoCount(UINT* count) override;
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo** info) override;
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override;
    STDMETHODIMP Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params, VARIANT* result, EXCEPINFO*, UINT*) override;

private:
    virtual ~EventSink() = default;
    LONG m_refs = 1;
    IID m_events;
    Handler m_handler;
};

// Writes text to path in the ANSI code page (as the add-in writes macro files).
void WriteAnsiFile(const std::wstring& path, const std::wstring& text);
bool FileExists(const std::wstring& path);
