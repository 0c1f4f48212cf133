// Runs a macro file in the VBScript engine, with the application as the named item "Application" and the
// test controls as "Sim".
#pragma once
#include <windows.h>
#include <string>

struct MacroOutcome
{
    // 0: the procedure ran to its end. Otherwise the reason, as RunMacroFileReportingError reports it:
    // 1 the file cannot be read, 6 no such procedure, 8 the text does not compile, 12 a run-time error
    // the macro did not handle, or the code set by Sim.MacroResult or the control file's "macroerror".
    long errorCode = 0;
};

// The file is read in the ANSI code page; procedure is called without arguments after the module's own code ran.
MacroOutcome RunMacro(IDispatch* application, const std::wstring& file, const std::wstring& procedure);
