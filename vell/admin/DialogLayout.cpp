// Control positions of resizable dialogs.
#include "admin/DialogLayout.h"

void MoveToRight(StrWnd& window, int id, int right, int bottom)
{
    RECT position = window.moGetCtrlPos(id);
    const int width = position.right - position.left;
    const int height = position.bottom - position.top;
    position.right = right;
    position.left = right - width;
    if (bottom >= 0) {
        position.bottom = bottom;
        position.top = bottom - height;
    }
    window.mvSetCtrlPos(id, position);
}

void StretchTo(StrWnd& window, int id, int right, int bottom)
{
    RECT position = window.moGetCtrlPos(id);
    position.right = right;
    if (bottom >= 0)
        position.bottom = bottom;
    window.mvSetCtrlPos(id, position);
}

void MoveToTop(StrWnd& window, int id, int top, int left)
{
    RECT position = window.moGetCtrlPos(id);
    const int height = position.bottom - position.top;
    if (left >= 0) {
        position.right += left - position.left;
        position.left = left;
    }
    position.top = top;
    position.bottom = top + height;
    window.mvSetCtrlPos(id, position);
}

void MinimumSize::Remember(HWND window)
{
    RECT bounds;
    if (!GetWindowRect(window, &bounds))
        return;
    m_width = bounds.right - bounds.left;
    m_height = bounds.bottom - bounds.top;
}

void MinimumSize::Apply(MINMAXINFO& info) const
{
    info.ptMinTrackSize.x = m_width;
    info.ptMinTrackSize.y = m_height;
}

void PostLayout(HWND window)
{
    RECT client;
    if (GetClientRect(window, &client))
        PostMessageW(window, WM_SIZE, SIZE_RESTORED, MAKELPARAM(client.right, client.bottom));
}
