// CDVTaskAddInApp: the application object's start and end.
#include "dll/CDVTaskAddInApp.h"

CDVTaskAddInApp theApp;

BOOL CDVTaskAddInApp::InitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CWinApp::InitInstance();
}

int CDVTaskAddInApp::ExitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    return CWinApp::ExitInstance();
}
