// The message boxes of Vell, captioned "Vell", through one replaceable function so that tests can answer them.
#pragma once
#include <windows.h>

using MessageBoxFunction = int (*)(HWND owner, const wchar_t* text, const wchar_t* caption, UINT type);

// Shows the text with caption "Vell"; returns the button pressed.
int VellMessageBox(HWND owner, const wchar_t* text, UINT type);

// Replaces the function that shows the boxes (the system's MessageBoxW by default); returns the previous one.
MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function);
