// CAtlTestApp: the test server's application object, which starts the COM module as a library start does.
#pragma once
#include "CAtlDllModule.h"
#include "CWinApp.h"

class CAtlTestApp : public CWinApp {
public:
    BOOL InitInstance() override;
    int ExitInstance() override;

    bool m_started = false;
};

// The module adds "APPID" to the replacements of its registration scripts.
class CAtlTestModule : public CAtlDllModule {
public:
    HRESULT AddCommonRGSReplacements(CRegObject& registrar) override;
};

extern CAtlTestApp theApp;
extern CAtlTestModule _AtlModule;
