// TaskSetupFrame: the frame window with its tabs and buttons, the setup commands and the pages' layout.
#include "TaskSetupFrame.h"
#include <commctrl.h>
#include "WindowBoundary.h"

namespace testhost {

namespace {

const wchar_t FrameClass[] = L"DvTestTaskSetupFrame";
const int TabsId = 100;
const int Margin = 8;
const int TabsHeight = 24;
const int ButtonWidth = 80;
const int ButtonHeight = 24;
const int FrameWidth = 560;
const int FrameHeight = 420;

void RegisterFrameClass(WNDPROC procedure)
{
    static const bool registered = [procedure] {
        INITCOMMONCONTROLSEX controls{sizeof(controls), ICC_TAB_CLASSES};
        InitCommonControlsEx(&controls);
        WNDCLASSEXW windowClass = {};
        windowClass.cbSize = sizeof(windowClass);
        windowClass.lpfnWndProc = procedure;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = FrameClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    (void)registered;
}

HWND Child(HWND parent, const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, int x, int y, int cx,
           int cy)
{
    return CreateWindowExW(0, windowClass, text, WS_CHILD | WS_VISIBLE | style, x, y, cx, cy, parent,
                           reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
}

} // namespace

TaskSetupFrame::TaskSetupFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& task)
    : m_host(host), m_addIn(addIn), m_task(task)
{
    RegisterFrameClass(FrameProc);
    m_frame = CreateWindowExW(WS_EX_DLGMODALFRAME, FrameClass, task.name.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              CW_USEDEFAULT, CW_USEDEFAULT, FrameWidth, FrameHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), this);
    RECT client;
    GetClientRect(m_frame, &client);
    m_tabs = Child(m_frame, WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, TabsId, Margin, Margin, client.right - 2 * Margin,
                   TabsHeight);
    const int buttonY = client.bottom - Margin - ButtonHeight;
    Child(m_frame, L"BUTTON", L"OK", BS_DEFPUSHBUTTON, IDOK, client.right - 2 * (Margin + ButtonWidth), buttonY,
          ButtonWidth, ButtonHeight);
    Child(m_frame, L"BUTTON", L"Cancel", BS_PUSHBUTTON, IDCANCEL, client.right - Margin - ButtonWidth, buttonY,
          ButtonWidth, ButtonHeight);
}

TaskSetupFrame::~TaskSetupFrame()
{
    Destroy();
}

RECT TaskSetupFrame::PageArea() const
{
    RECT client;
    GetClientRect(m_frame, &client);
    return RECT{Margin, Margin + TabsHeight + Margin, client.right - Margin, client.bottom - 2 * Margin - ButtonHeight};
}

HWND TaskSetupFrame::PageWindow(size_t index) const
{
    return index < m_task.pages.size() ? reinterpret_cast<HWND>(static_cast<LONG_PTR>(m_task.pages[index].window))
                                       : nullptr;
}

CommandOutcome TaskSetupFrame::Open()
{
    HostCommand command;
    command.type = SetupPagesCommand;
    command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_frame));
    command.taskObject = m_host.TaskSetupObject(m_task);
    m_task.pagesSet = false;
    CommandOutcome outcome = m_addIn.Run(command);
    if (SUCCEEDED(outcome.result) && m_task.pagesSet)
        ShowPages();
    return outcome;
}

void TaskSetupFrame::ShowPages()
{
    TabCtrl_DeleteAllItems(m_tabs);
    const RECT area = PageArea();
    for (size_t i = 0; i < m_task.pages.size(); ++i) {
        TCITEMW tab = {};
        tab.mask = TCIF_TEXT;
        tab.pszText = const_cast<wchar_t*>(m_task.pages[i].caption.c_str());
        TabCtrl_InsertItem(m_tabs, static_cast<int>(i), &tab);
        SetWindowPos(PageWindow(i), nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    ShowPage(0);
}

void TaskSetupFrame::ShowPage(size_t index)
{
    if (index >= m_task.pages.size())
        return;
    for (size_t i = 0; i < m_task.pages.size(); ++i)
        if (i != index)
            ShowWindow(PageWindow(i), SW_HIDE);
    ShowWindow(PageWindow(index), SW_SHOW);
    TabCtrl_SetCurSel(m_tabs, static_cast<int>(index));
    m_shown = index;
}

CommandOutcome TaskSetupFrame::Close(const std::wstring& button)
{
    HostCommand command;
    command.type = SetupClosedCommand;
    command.hasText = true;
    command.text = button;
    command.taskObject = m_host.TaskSetupObject(m_task);
    CommandOutcome outcome = m_addIn.Run(command);
    if (outcome.cancel == -1) {
        for (size_t i = 0; i < m_task.pages.size(); ++i)
            if (m_task.pages[i].caption == outcome.text)
                ShowPage(i);
        return outcome;
    }
    Destroy();
    return outcome;
}

void TaskSetupFrame::Destroy()
{
    if (!m_frame)
        return;
    HWND frame = m_frame;
    m_frame = nullptr;
    DestroyWindow(frame);
    for (TaskPage& page : m_task.pages)
        page.callback.Reset();
}

LRESULT CALLBACK TaskSetupFrame::FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_NCCREATE)
        SetWindowLongPtrW(window, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    auto* frame = reinterpret_cast<TaskSetupFrame*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (message == WM_NCDESTROY)
        SetWindowLongPtrW(window, GWLP_USERDATA, 0);
    if (!frame || message == WM_NCDESTROY)
        return DefWindowProcW(window, message, wParam, lParam);
    return WindowBoundary<LRESULT>(window, 0, [&] { return frame->OnMessage(window, message, wParam, lParam); });
}

LRESULT TaskSetupFrame::OnMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER && message < 0xC000) {
        m_messages.push_back(FrameMessage{message, wParam, lParam});
        return 0;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->idFrom == TabsId &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(TCN_SELCHANGE)) {
        ShowPage(static_cast<size_t>(TabCtrl_GetCurSel(m_tabs)));
        return 0;
    }
    if (message == WM_COMMAND && (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
        Close(LOWORD(wParam) == IDOK ? L"OK" : L"Cancel");
        return 0;
    }
    if (message == WM_CLOSE) {
        Close(L"Cancel");
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

} // namespace testhost
