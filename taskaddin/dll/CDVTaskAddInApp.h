// CDVTaskAddInApp: the add-in's application object.
#pragma once
#include "CWinApp.h"

class CDVTaskAddInApp : public CWinApp {
public:
    // The base class's start and end under the library's module state, nothing else: the host, not the
    // add-in, sets up Lexicon.
    BOOL InitInstance() override;
    int ExitInstance() override;
};

extern CDVTaskAddInApp theApp;
