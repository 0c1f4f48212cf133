// The ATL test server's module and application object.
#include "AtlTestServer.h"
#include "CAtlTestApp.h"
#include "CAtlTestObject.h"

namespace {
const AtlObjectMapEntry ObjectMap[] = {
    AtlObjectEntry<CAtlTestObject>(),
    {},
};
}

CAtlTestModule _AtlModule;
CAtlTestApp theApp;

HRESULT CAtlTestModule::AddCommonRGSReplacements(CRegObject& registrar)
{
    const HRESULT hr = CAtlDllModule::AddCommonRGSReplacements(registrar);
    if (SUCCEEDED(hr))
        registrar.AddReplacement(L"APPID", L"{F07816A6-4813-40BF-8146-89AA6F9E2DA8}");
    return hr;
}

// The module gets its object map, instance and type library at the start of the library.
BOOL CAtlTestApp::InitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    _AtlModule.Init(ObjectMap, m_hInstance, LIBID_AtlTestLib);
    m_started = true;
    return CWinApp::InitInstance();
}

int CAtlTestApp::ExitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    _AtlModule.Term();
    return CWinApp::ExitInstance();
}
