// The module states of the process and of this module, and the calling thread's current one.
#include "AfxModuleState.h"

// Every image has its own __ImageBase, so this library linked into a DLL describes that DLL.
extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace {

thread_local AFX_MODULE_STATE* t_current = nullptr;

AFX_MODULE_STATE* ProcessModuleState()
{
    static AFX_MODULE_STATE state{GetModuleHandleW(nullptr), GetModuleHandleW(nullptr), nullptr};
    return &state;
}

}

AFX_MODULE_STATE* AfxGetStaticModuleState()
{
    static AFX_MODULE_STATE state{reinterpret_cast<HINSTANCE>(&__ImageBase),
                                  reinterpret_cast<HINSTANCE>(&__ImageBase), nullptr};
    return &state;
}

AFX_MODULE_STATE* AfxGetModuleState()
{
    return t_current ? t_current : ProcessModuleState();
}

AFX_MODULE_STATE* AfxSetModuleState(AFX_MODULE_STATE* state)
{
    AFX_MODULE_STATE* previous = t_current;
    t_current = state;
    return previous;
}

HINSTANCE AfxGetInstanceHandle()
{
    return AfxGetModuleState()->m_hCurrentInstanceHandle;
}

HINSTANCE AfxGetResourceHandle()
{
    return AfxGetModuleState()->m_hCurrentResourceHandle;
}

void AfxSetResourceHandle(HINSTANCE resources)
{
    AfxGetModuleState()->m_hCurrentResourceHandle = resources;
}

CWinApp* AfxGetApp()
{
    return AfxGetModuleState()->m_pCurrentWinApp;
}
