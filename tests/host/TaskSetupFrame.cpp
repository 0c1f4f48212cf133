// TaskSetupFrame: the tabs on the host's frame, the setup commands and the pages' layout.
#include "TaskSetupFrame.h"
#include <commctrl.h>
#include <algorithm>

namespace testhost {

namespace {

const int TabsId = 100;
const int TabsHeight = 24;

} // namespace

TaskSetupFrame::TaskSetupFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& task)
    : m_host(host), m_addIn(addIn), m_task(task),
      m_frame(
          task.name, [this](const std::wstring& button) { Close(button); },
          [this](UINT message, WPARAM wParam, LPARAM lParam) { return OnMessage(message, wParam, lParam); })
{
    const RECT tabs = m_frame.AreaBelow(HostFrame::Margin);
    m_tabs = m_frame.AddChild(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, TabsId,
                              RECT{tabs.left, tabs.top, tabs.right, tabs.top + TabsHeight});
}

TaskSetupFrame::~TaskSetupFrame()
{
    Destroy();
}

RECT TaskSetupFrame::PageArea() const
{
    return m_frame.AreaBelow(2 * HostFrame::Margin + TabsHeight);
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
    command.window = static_cast<long>(reinterpret_cast<LONG_PTR>(m_frame.Window()));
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
    SIZE largest = {0, 0};
    for (size_t i = 0; i < m_task.pages.size(); ++i) {
        RECT page = {};
        GetWindowRect(PageWindow(i), &page);
        largest.cx = std::max(largest.cx, page.right - page.left);
        largest.cy = std::max(largest.cy, page.bottom - page.top);
    }
    m_frame.Fit(PageArea().top, largest, m_tabs);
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
    if (!m_frame.Window())
        return;
    m_frame.Destroy();
    for (TaskPage& page : m_task.pages)
        page.callback.Reset();
}

bool TaskSetupFrame::OnMessage(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message >= WM_USER && message < 0xC000) {
        m_messages.push_back(FrameMessage{message, wParam, lParam});
        return true;
    }
    if (message == WM_NOTIFY && reinterpret_cast<const NMHDR*>(lParam)->idFrom == TabsId &&
        reinterpret_cast<const NMHDR*>(lParam)->code == static_cast<UINT>(TCN_SELCHANGE)) {
        ShowPage(static_cast<size_t>(TabCtrl_GetCurSel(m_tabs)));
        return true;
    }
    return false;
}

} // namespace testhost
