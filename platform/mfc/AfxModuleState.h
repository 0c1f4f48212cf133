// The module state: which module's instance, resources and application object the running code uses, and
// AFX_MANAGE_STATE, which switches to a module's own state for one scope.
#pragma once
#include <windows.h>

class CWinApp;

struct AFX_MODULE_STATE {
    HINSTANCE m_hCurrentInstanceHandle;
    HINSTANCE m_hCurrentResourceHandle;
    CWinApp* m_pCurrentWinApp;
};

// The state the calling thread runs under: the one set last by AFX_MANAGE_STATE, else the process's
// (the main program's instance and resources, no application object of ours).
AFX_MODULE_STATE* AfxGetModuleState();

// This module's own state: its instance and resources and the application object it defines.
// Every entry point of a library switches to it for its whole length.
AFX_MODULE_STATE* AfxGetStaticModuleState();

// Makes `state` the calling thread's state and returns the one it replaces (null: the process's).
AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state);

// Switches the thread's state for the object's lifetime and restores the previous one on every way out of
// the scope, also when an exception passes.
class AFX_MAINTAIN_STATE2 {
public:
    explicit AFX_MAINTAIN_STATE2(AFX_MODULE_STATE* state) : m_previous(AfxSetModuleState(state)) {}
    ~AFX_MAINTAIN_STATE2() { AfxSetModuleState(m_previous); }
    AFX_MAINTAIN_STATE2(const AFX_MAINTAIN_STATE2&) = delete;
    AFX_MAINTAIN_STATE2& operator=(const AFX_MAINTAIN_STATE2&) = delete;

private:
    AFX_MODULE_STATE* m_previous;
};

#define AFX_MANAGE_STATE(state) AFX_MAINTAIN_STATE2 afxManagedState(state)

// The instance, resource module and application object of the current state.
HINSTANCE AfxGetInstanceHandle();
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE resources);
CWinApp* AfxGetApp();
