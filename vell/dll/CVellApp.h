// CVellApp: Vell's application object; it starts the COM module and Lexicon with the library.
#pragma once
#include "CWinApp.h"

class CVellApp : public CWinApp {
public:
    // Starts the COM module with the object map, the library's instance and its type library, and
    // Lexicon with the product's language and language-file folder; fails when Lexicon cannot be loaded.
    BOOL InitInstance() override;
    // Ends the COM module.
    int ExitInstance() override;
};

extern CVellApp theApp;
