// TaskLaunchFrame: the launch and launch-closed commands and the page shown between them.
#include "TaskLaunchFrame.h"

namespace testhost {

TaskLaunchFrame::TaskLaunchFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& instance)
    : m_host(host), m_addIn(addIn), m_instance(instance),
      m_frame(instance.name, [this](const std::wstring& button) { Close(button); })
{
}

CommandOutcome TaskLaunchFrame::Launch(const std::vector<CommandItem>& items, short cancel)
{
    HostCommand command;
    command.type = LaunchCommand;
    command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_frame.Window()));
    command.taskObject = m_host.TaskInstanceObject(m_instance);
    command.items = items;
    command.cancel = cancel;
    const CommandOutcome outcome = m_addIn.Run(command);
    if (SUCCEEDED(outcome.result) && outcome.window != command.window)
        ShowPage(outcome);
    return outcome;
}

void TaskLaunchFrame::ShowPage(const CommandOutcome& launched)
{
    m_page = reinterpret_cast<HWND>(static_cast<LONG_PTR>(launched.window));
    m_caption = launched.text;
    if (launched.taskObjectReplaced)
        m_pageObject = launched.taskObject;
    RECT size = {};
    GetWindowRect(m_page, &size);
    m_frame.Fit(HostFrame::Margin, SIZE{size.right - size.left, size.bottom - size.top});
    const RECT area = m_frame.AreaBelow(HostFrame::Margin);
    SetWindowPos(m_page, nullptr, area.left, area.top, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ShowWindow(m_page, SW_SHOW);
    SetWindowTextW(m_frame.Window(), m_caption.c_str());
}

CommandOutcome TaskLaunchFrame::Close(const std::wstring& button)
{
    HostCommand command;
    command.type = LaunchClosedCommand;
    command.hasText = true;
    command.text = button;
    command.taskObject = m_host.TaskInstanceObject(m_instance);
    m_closed = m_addIn.Run(command);
    m_frame.Destroy();
    m_page = nullptr;
    m_pageObject.Reset();
    return m_closed;
}

} // namespace testhost
