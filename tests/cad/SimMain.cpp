// The simulated CAD application's entry: /regserver, /unregserver, or a run as a running-object-table server.
#include "SimApplication.h"
#include "SimCad.h"
#include "SimControl.h"
#include "SimFrame.h"
#include "SimLog.h"
#include "SimRegistration.h"
#include <objbase.h>
#include <cwchar>

namespace {

bool HasSwitch(const wchar_t* commandLine, const wchar_t* name)
{
    int count = 0;
    LPWSTR* args = CommandLineToArgvW(commandLine, &count);
    bool found = false;
    for (int i = 1; args && i < count; ++i)
        found = found || CompareStringOrdinal(args[i], -1, name, -1, TRUE) == CSTR_EQUAL;
    LocalFree(args);
    return found;
}

// Serves the application object, registered in the running-object table under the process id, until
// QuitApplication ends the message loop.
int Serve(HINSTANCE instance)
{
    wchar_t item[64];
    swprintf(item, 64, SIMCAD_MONIKER_FORMAT, GetCurrentProcessId());
    SimLog(std::wstring(L"start ") + GetCommandLineW() + L" as " + item);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    SimLog(L"startup show " + (startup.dwFlags & STARTF_USESHOWWINDOW ? std::to_wstring(startup.wShowWindow)
                                                                        : std::wstring(L"default")));
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 2;
    HWND mainWindow = CreateMainWindow(instance);
    SetDialogOwner(mainWindow);
    ComPtr<SimApplication> application = Adopt(new SimApplication(mainWindow));
    SetMacroApplication(static_cast<IDravexaApp*>(application.Get()));
    ComPtr<IRunningObjectTable> table;
    ComPtr<IMoniker> moniker;
    DWORD cookie = 0;
    HRESULT hr = GetRunningObjectTable(0, &table);
    if (SUCCEEDED(hr))
        hr = CreateItemMoniker(SIMCAD_MONIKER_DELIMITER, item, &moniker);
    if (SUCCEEDED(hr))
        hr = table->Register(ROTFLAGS_REGISTRATIONKEEPSALIVE, static_cast<IDravexaApp*>(application.Get()), moniker.Get(), &cookie);
    if (FAILED(hr)) {
        SimLog(L"running object table refused " + std::to_wstring(hr));
        CoUninitialize();
        return 3;
    }
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    // The answer to QuitApplication leaves through COM's own threads after the call has returned; give it
    // time to go out before the process ends, or the caller sees the call fail.
    Sleep(250);
    table->Revoke(cookie);
    CoDisconnectObject(static_cast<IDravexaApp*>(application.Get()), 0);
    SetMacroApplication(nullptr);
    application.Reset();
    table.Reset();
    moniker.Reset();
    DestroyWindow(mainWindow);
    SimLog(L"exit");
    CoUninitialize();
    return 0;
}

} // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, LPWSTR, int)
{
    const wchar_t* commandLine = GetCommandLineW();
    if (HasSwitch(commandLine, L"/regserver"))
        return SUCCEEDED(RegisterServer()) ? 0 : 1;
    if (HasSwitch(commandLine, L"/unregserver"))
        return SUCCEEDED(UnregisterServer()) ? 0 : 1;
    return Serve(instance);
}
