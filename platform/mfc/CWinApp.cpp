// CWinApp and the start and end of a library's application object.
#include "CWinApp.h"

CWinApp::CWinApp(const wchar_t* appName) : m_pszAppName(appName)
{
    AfxGetStaticModuleState()->m_pCurrentWinApp = this;
}

CWinApp::~CWinApp()
{
    AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    if (state->m_pCurrentWinApp == this)
        state->m_pCurrentWinApp = nullptr;
}

BOOL CWinApp::InitInstance()
{
    return TRUE;
}

int CWinApp::ExitInstance()
{
    return 0;
}

void AfxWinInit(HINSTANCE instance)
{
    AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    state->m_hCurrentInstanceHandle = instance;
    state->m_hCurrentResourceHandle = instance;
    if (state->m_pCurrentWinApp)
        state->m_pCurrentWinApp->m_hInstance = instance;
}

BOOL AfxDllMain(HINSTANCE instance, DWORD reason)
{
    try {
        CWinApp* app = AfxGetStaticModuleState()->m_pCurrentWinApp;
        if (reason == DLL_PROCESS_ATTACH) {
            AfxWinInit(instance);
            return app ? app->InitInstance() : TRUE;
        }
        if (reason == DLL_PROCESS_DETACH && app)
            app->ExitInstance();
        return TRUE;
    } catch (...) {
        // An exception must not leave DllMain: the loader would end the process.
        return FALSE;
    }
}
