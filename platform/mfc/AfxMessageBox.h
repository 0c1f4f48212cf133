// The framework's message boxes: a text or a string resource, captioned with the application's name.
#pragma once
#include <windows.h>

// The application's name: the base name of the module this code is linked into ("Vell" for Vell.dll).
const wchar_t* AfxGetAppName();

// A message box owned by the thread's active window and captioned with AfxGetAppName; goes through
// ShowMessageBox. Returns the button id. The help id is accepted for the platform's signature only.
int AfxMessageBox(const wchar_t* text, UINT type = MB_OK, UINT helpId = 0);
// The same with the text of a string resource of this module (empty when it has none).
int AfxMessageBox(UINT textId, UINT type = MB_OK, UINT helpId = static_cast<UINT>(-1));
