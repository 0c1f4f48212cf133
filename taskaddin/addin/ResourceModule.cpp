// GetResourceModule: the instance of the application object.
#include "addin/ResourceModule.h"
#include "CWinApp.h"

HINSTANCE GetResourceModule()
{
    const AFX_MODULE_STATE* state = AfxGetStaticModuleState();
    return state->m_pCurrentWinApp ? state->m_pCurrentWinApp->m_hInstance : state->m_hCurrentInstanceHandle;
}
