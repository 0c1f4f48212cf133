// PageFrame: the frame window around a child page, sized to the page.
#include "PageFrame.h"

void ShootPageInFrame(ScreenCamera& camera, CDialog& page, UINT templateId, const wchar_t* caption,
                      const std::function<void()>& load)
{
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU;
    HWND frame = ::CreateWindowExW(WS_EX_DLGMODALFRAME, L"#32770", caption, style, 40, 40, 100, 100, nullptr, nullptr,
                                   nullptr, nullptr);
    if (!frame)
        return;
    if (page.Create(templateId, frame)) {
        load();
        RECT size;
        ::GetWindowRect(page, &size);
        ::OffsetRect(&size, -size.left, -size.top);
        ::AdjustWindowRectEx(&size, style, FALSE, WS_EX_DLGMODALFRAME);
        ::SetWindowPos(frame, nullptr, 0, 0, size.right - size.left, size.bottom - size.top, SWP_NOMOVE | SWP_NOZORDER);
        page.ShowWindow(SW_SHOW);
        ::ShowWindow(frame, SW_SHOW);
        camera.Shoot(frame);
    }
    ::DestroyWindow(frame);
}
