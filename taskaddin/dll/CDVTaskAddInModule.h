// CDVTaskAddInModule: the add-in's ATL DLL module, with its one class DVTaskAddIn and the "APPID"
// replacement of its registration scripts.
#pragma once
#include "CAtlDllModule.h"

class CDVTaskAddInModule : public CAtlDllModule {
public:
    CDVTaskAddInModule();
    HRESULT AddCommonRGSReplacements(CRegObject& registrar) override;
};

extern CDVTaskAddInModule _AtlModule;
