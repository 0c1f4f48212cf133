// The "Sim" object of a macro: what a test macro asks of the simulated application.
#pragma once
#include <windows.h>
#include <oaidl.h>

// Members, called from VBScript as Sim.<member>:
//   Hang                        the macro call never returns
//   Crash                       the process ends at once
//   ShowDialog title [, owned]  a modal OK/Cancel dialog with that title, owned by the main window unless owned
//                               is False; answers 1 (Enter) or 2 (Escape, closed)
//   GrowMemory megabytes        commits and touches that much more memory
//   MacroResult code            the run reports that error code (0: success) when the procedure ends
//   Log text                    adds "macro log <text>" to the call log
// macroResult receives the MacroResult code; the object lives for one macro run.
IDispatch* CreateSimControlObject(long* macroResult);
