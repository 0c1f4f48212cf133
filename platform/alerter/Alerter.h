// Alerter: the message box with buttons of the caller's choice (giMessageBox), from Alerter.dll.
#pragma once
#include <windows.h>
#include <vector>

// No import mark for callers: they delay-load Alerter through plain declarations.
#ifdef ALERTER_BUILD
#define ALERTER_API __declspec(dllexport)
#else
#define ALERTER_API
#endif

class CWnd;

// One button of the box. Callers fill the caption and the id; the other members keep their defaults.
struct MsgBoxButton {
    const wchar_t* caption = nullptr;
    int id = 0;
    const wchar_t* toolTip = nullptr;
    bool isDefault = false;
};

// Shows the text with the icon and the buttons, in order, owned by the parent (may be null); returns the id
// of the button pressed (Escape presses the first). The main program's message-box answerer
// (MessageBoxSeam.h) is asked first with the caption, the text and MB_OK | MB_ICONERROR, and its non-zero
// answer is taken instead of showing the box. The other arguments select help and display options of the
// box; this Alerter accepts them and shows no help.
ALERTER_API int giMessageBox(CWnd* parent, const wchar_t* caption, const wchar_t* text, HICON icon,
                             const std::vector<MsgBoxButton>& buttons, void* reserved1, void* reserved2, int style,
                             bool showHelp, const wchar_t* helpCaption, const wchar_t* helpToolTip, void* reserved3,
                             void* reserved4, void* reserved5, void* reserved6, int options, void* reserved7,
                             int timeout, void* reserved8);
