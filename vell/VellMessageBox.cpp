// The message boxes of Vell, through the one message-box seam of the platform layer.
#include "VellMessageBox.h"
#include "MessageBoxSeam.h"

int VellMessageBox(HWND owner, const wchar_t* text, UINT type)
{
    return ShowMessageBox(owner, text, L"Vell", type);
}
