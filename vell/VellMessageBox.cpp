// The message boxes of Vell and the function that shows them.
#include "VellMessageBox.h"

namespace {
MessageBoxFunction g_show = [](HWND owner, const wchar_t* text, const wchar_t* caption, UINT type) {
    return MessageBoxW(owner, text, caption, type);
};
}

int VellMessageBox(HWND owner, const wchar_t* text, UINT type)
{
    return g_show(owner, text, L"Vell", type);
}

MessageBoxFunction SetMessageBoxFunction(MessageBoxFunction function)
{
    MessageBoxFunction previous = g_show;
    g_show = function;
    return previous;
}
