// CDVTaskAddInModule: the object map and the AppID identifier.
#include "dll/CDVTaskAddInModule.h"
#include "addin/CDVTaskAddIn.h"

namespace {

const AtlObjectMapEntry ObjectMap[] = {
    AtlObjectEntry<CDVTaskAddIn>(),
    {},
};

const wchar_t AppId[] = L"{8B28AA19-75B1-4510-8020-E1814CE9812E}";

}

CDVTaskAddInModule _AtlModule;

CDVTaskAddInModule::CDVTaskAddInModule() : CAtlDllModule(ObjectMap, LIBID_DVTaskAddInLib) {}

HRESULT CDVTaskAddInModule::AddCommonRGSReplacements(CRegObject& registrar)
{
    const HRESULT hr = CAtlDllModule::AddCommonRGSReplacements(registrar);
    if (SUCCEEDED(hr))
        registrar.AddReplacement(L"APPID", AppId);
    return hr;
}
