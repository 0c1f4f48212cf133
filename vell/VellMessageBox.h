// The message boxes of Vell: every one is captioned "Vell".
#pragma once
#include <windows.h>

// Shows the text with caption "Vell" on the owner; returns the button pressed.
int VellMessageBox(HWND owner, const wchar_t* text, UINT type);
