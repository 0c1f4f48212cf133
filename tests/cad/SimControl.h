// What a test asks of the simulator: rules of the control file per call, and the requests themselves.
#pragma once
#include <windows.h>
#include <string>

// Control file (SIMCAD_CONTROL_FILE in SimDir(), read afresh at every call), one rule a line, '#' starts a comment:
//   fail <Call> <hresult>     the call returns that HRESULT (hex as 0x80004005 or decimal)
//   hang <Call>               the call never returns (the process stops answering)
//   crash <Call>              the process ends at once in the call
//   dialog <Call> <title>     the call first shows a modal dialog with that title, owned by the main window
//   grow <Call> <megabytes>   the call first commits and touches that much more memory
//   macroerror <code>         every macro run reports that error code and no success
//   revision <text>           RevisionNumber answers that text instead of SIMCAD_REVISION
//   macro <Call> <file>       the call first runs procedure main of that macro file, as the application
//                             would go on with its work while a caller waits in the call
// <Call> is the member name of the automation interface, as "SaveAs" or "RunMacroFileReportingError".
// A rule written after "once " applies to one call only: the simulator removes its line when it applies it, so
// that a restarted application meets the file without it (for example "once hang RunMacroFileReportingError").

// Logs "call <name> <args>" and applies the control rules of that call; the result is the HRESULT to return.
HRESULT EnterCall(const wchar_t* name, const std::wstring& args = std::wstring());
// The "macroerror" code of the control file, 0 when none.
long ControlMacroError();
// The "revision" text of the control file, else SIMCAD_REVISION.
std::wstring ControlRevision();

// The window that owns the dialogs: the main window.
void SetDialogOwner(HWND owner);
// The application that the control file's macros run with (not owned; null when it is gone).
void SetMacroApplication(IDispatch* application);
// Logs "hang" and never returns.
[[noreturn]] void Hang();
// Logs "crash" and ends the process at once with the exit code of an access violation.
[[noreturn]] void Crash();
// Shows a modal OK/Cancel dialog with that title (owned by the main window unless owned is false) and logs
// "dialog <title> answered <IDOK or IDCANCEL>". Enter answers 1, Escape or closing 2.
int ShowDialog(const std::wstring& title, bool owned);
// Commits and touches megabytes more memory, kept until the process ends; logs "grow <megabytes>".
void GrowMemory(long megabytes);
