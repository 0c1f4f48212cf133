// ShowPopupMenu: the main program's answerer, else the platform's TrackPopupMenu returning the command.
#include "PopupMenuSeam.h"

UINT ShowPopupMenu(HMENU menu, UINT flags, int x, int y, HWND owner)
{
    // Looked up on each menu, as the message box's answerer is: only the process's main program is asked.
    auto answer = reinterpret_cast<DvAnswerPopupMenuFunc>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(nullptr), "DvAnswerPopupMenu")));
    if (answer)
        return answer(menu, owner);
    return static_cast<UINT>(::TrackPopupMenu(menu, flags | TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, owner, nullptr));
}
