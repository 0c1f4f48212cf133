// The task command handlers that are not built yet: each answers E_NOTIMPL until its own file replaces it.
#include "addin/CDVTaskAddIn.h"

HRESULT CDVTaskAddIn::CreateDetailsPage(IQorVault*, QorCmd*)
{
    return E_NOTIMPL;
}
