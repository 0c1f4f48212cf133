// The raising of COM failures: a failed HRESULT becomes a _com_error carrying the code and an error object.
#pragma once
#include <windows.h>
#include <comdef.h>

// A new error-information object whose description (and nothing else) is `text`, or null when it cannot be
// made. The caller owns the reference. Raises E_OUTOFMEMORY when the text cannot be copied.
IErrorInfo* CreateErrorInfoWithText(const wchar_t* text);

// Raises _com_error with `code` and a new error-information object carrying `text`.
[[noreturn]] void ThrowComError(HRESULT code, const wchar_t* text);

// Nothing for a code that is not negative. A failure is raised with the error-information object the thread
// holds (the callee's description), or else with a new one carrying `text` (none when `text` is null).
void ThrowIfFailed(HRESULT code, const wchar_t* text = nullptr);
