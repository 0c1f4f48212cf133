// ShowMessageBox: the main program's answerer first, else the platform's message box.
#include "MessageBoxSeam.h"

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags)
{
    // Looked up on each box: a DLL of ours may be loaded before the program that answers is known,
    // and the lookup only ever asks the process's own main program.
    auto answer = reinterpret_cast<DvAnswerMessageBoxFunc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "DvAnswerMessageBox")));
    if (answer) {
        if (int button = answer(owner, text ? text : L"", caption ? caption : L"", flags))
            return button;
    }
    return MessageBoxW(owner, text ? text : L"", caption, flags);
}
