// CWinApp: a library's application object, started and ended with the library by AfxDllMain.
#pragma once
#include <windows.h>
#include "AfxModuleState.h"

class CWinApp {
public:
    // The one application object of its module; it becomes the application of the module's own state.
    explicit CWinApp(const wchar_t* appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    // Start and end of the library; the base start succeeds and the base end returns 0.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    HINSTANCE m_hInstance = nullptr;
    const wchar_t* m_pszAppName;
};

// Sets the instance and resource module of this module's state and its application object.
void AfxWinInit(HINSTANCE instance);

// The body of a library's DllMain: on process attach AfxWinInit and the application's InitInstance (a
// failure or an exception fails the load), on detach its ExitInstance. Lets no exception through.
BOOL AfxDllMain(HINSTANCE instance, DWORD reason);
