// The one way our code shows a popup menu, so that a test program can see and answer each menu.
#pragma once
#include <windows.h>

// The main program may answer menus instead of showing them: it exports this function by name
// ("DvAnswerPopupMenu"), which receives the menu and its owner and returns the command chosen, or 0 for
// a menu dismissed. Test programs export it; a host does not, and its users see the real menu.
extern "C" typedef UINT (*DvAnswerPopupMenuFunc)(HMENU menu, HWND owner);

// Shows the popup menu at the screen point for the owner and returns the command chosen, 0 when it was
// dismissed; the main program's answerer answers instead when it has one. Every module that links this
// code finds the same answerer.
UINT ShowPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner);
