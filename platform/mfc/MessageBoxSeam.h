// The one way our code shows a message box, so that a test program can see and answer each box.
#pragma once
#include <windows.h>

// The main program may answer boxes instead of showing them: it exports this function by name
// ("DvAnswerMessageBox"), which receives owner, text, caption and MB_ flags and returns the button id
// (IDOK, IDYES, ...), or 0 to let the real box be shown. Test programs export it; a host does not.
extern "C" typedef int (*DvAnswerMessageBoxFunc)(HWND owner, const wchar_t* text, const wchar_t* caption,
                                                 UINT flags);

// The main program's answer to a box (a button id), or 0 when nobody answers it. For boxes that are
// not the platform's own (the Alerter's), which show themselves when this gives 0.
int AnswerMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags);

// Shows a message box with the platform's MessageBoxW, unless the main program's answerer answers it;
// returns the button id of the answer. Every module that links this code finds the same answerer.
int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags);
