// TaskDetailsFrame: the frame window with its caption, the details command and the page's layout.
#include "TaskDetailsFrame.h"
#include "HostFrame.h"

namespace testhost {

namespace {

const wchar_t FrameClass[] = L"DvTestTaskDetailsFrame";
const int Margin = 8;
const int CaptionHeight = 18;
const int FrameWidth = 560;
const int FrameHeight = 320;

} // namespace

TaskDetailsFrame::TaskDetailsFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& instance)
    : m_host(host), m_addIn(addIn), m_instance(instance)
{
    RegisterFrameClass(FrameClass, DefWindowProcW);
    m_frame = CreateWindowExW(WS_EX_DLGMODALFRAME, FrameClass, instance.name.c_str(), WS_POPUP | WS_CAPTION | WS_SYSMENU,
                              CW_USEDEFAULT, CW_USEDEFAULT, FrameWidth, FrameHeight, nullptr, nullptr,
                              GetModuleHandleW(nullptr), nullptr);
    RECT client;
    GetClientRect(m_frame, &client);
    m_caption = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE, Margin, Margin, client.right - 2 * Margin,
                                CaptionHeight, m_frame, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(m_caption, WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
}

TaskDetailsFrame::~TaskDetailsFrame()
{
    if (m_frame)
        DestroyWindow(m_frame);
}

RECT TaskDetailsFrame::PageArea() const
{
    RECT client;
    GetClientRect(m_frame, &client);
    return RECT{Margin, Margin + CaptionHeight + Margin, client.right - Margin, client.bottom - Margin};
}

std::wstring TaskDetailsFrame::Caption() const
{
    wchar_t text[256] = {};
    GetWindowTextW(m_caption, text, 256);
    return text;
}

CommandOutcome TaskDetailsFrame::Open()
{
    HostCommand command;
    command.type = DetailsPageCommand;
    command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_frame));
    command.taskObject = m_host.TaskInstanceObject(m_instance);
    CommandOutcome outcome = m_addIn.Run(command);
    if (FAILED(outcome.result))
        return outcome;
    m_page = reinterpret_cast<HWND>(static_cast<LONG_PTR>(outcome.window));
    SetWindowTextW(m_caption, outcome.text.c_str());
    const RECT area = PageArea();
    SetWindowPos(m_page, nullptr, area.left, area.top, area.right - area.left, area.bottom - area.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_page, SW_SHOW);
    return outcome;
}

} // namespace testhost
