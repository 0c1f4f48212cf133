// ShowMessageBox: the main program's answerer first, else the platform's message box.
#include "MessageBoxSeam.h"

int AnswerMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags)
{
    // Looked up on each box: a DLL of ours may be loaded before the program that answers is known,
    // and the lookup only ever asks the process's own main program.
    auto answer = reinterpret_cast<DvAnswerMessageBoxFunc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "DvAnswerMessageBox")));
    return answer ? answer(owner, text ? text : L"", caption ? caption : L"", flags) : 0;
}

int ShowMessageBox(HWND owner, const wchar_t* text, const wchar_t* caption, UINT flags)
{
    if (int button = AnswerMessageBox(owner, text, caption, flags))
        return button;
    return MessageBoxW(owner, text ? text : L"", caption, flags);
}
