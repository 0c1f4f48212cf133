// CVellApp: the application object's start and end, and the library's COM module with its object map.
#include "dll/CVellApp.h"
#include "DPIHelper.h"   // the DLL exports CDPIHelper's five inline members beside its server functions
#include <windows.h>
#include "CAtlDllModule.h"
#include "addin/CVellAddIn.h"
#include "dll/DelayLoadHook.h"
#include "Lexicon.h"
#include "SettingsLight.h"

namespace {
const AtlObjectMapEntry ObjectMap[] = {
    AtlObjectEntry<CVellAddIn>(),
    {},
};
}

CAtlDllModule _AtlModule;
CVellApp theApp;

BOOL CVellApp::InitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    _AtlModule.Init(ObjectMap, m_hInstance, LIBID_VellLib);
    // Lexicon is delay-loaded and its first call is below: when it can be found neither in the install
    // folder nor by the ordinary search, the load of Vell fails here instead of the delay-load failure
    // being raised inside the loader's call, which would end the host.
    if (!LoadFromInstallFolder("lexicon.dll") && !LoadLibraryW(L"Lexicon.dll"))
        return FALSE;
    std::wstring folder;
    std::wstring language;
    {
        SettingsLight settings;
        folder = settings.GetFolder(SettingsLight::LanguageFileFolder).Text();
        language = settings.GetLanguage().Text();
    }
    gvInitStrDll(L"DRAVEX", L"DRAVEX CORRIN", language.c_str(), folder.c_str(), nullptr);
    return CWinApp::InitInstance();
}

int CVellApp::ExitInstance()
{
    AFX_MANAGE_STATE(AfxGetStaticModuleState());
    _AtlModule.Term();
    return CWinApp::ExitInstance();
}
