// TaskDetailsFrame: the host's view of a task instance in the test host: a plain frame window that asks the
// add-in for the instance's details page (42) and shows the page it hands back under the page's caption.
#pragma once
#include <windows.h>
#include <string>
#include "HostedAddIn.h"
#include "TaskModel.h"

namespace testhost {

class TaskDetailsFrame {
public:
    // The frame is made at once, hidden; the host shows it when the page is in.
    TaskDetailsFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& instance);
    // Destroys the frame with the page's window.
    ~TaskDetailsFrame();
    TaskDetailsFrame(const TaskDetailsFrame&) = delete;
    TaskDetailsFrame& operator=(const TaskDetailsFrame&) = delete;

    // Sends 42 with the frame and the instance. When it succeeds the page handed back (its window) fills the
    // frame's page area below the caption, shown, and the caption shows the text handed back.
    CommandOutcome Open();

    HWND Frame() const { return m_frame; }
    HWND Page() const { return m_page; }
    std::wstring Caption() const;
    // The frame's client area below the caption, where the page goes.
    RECT PageArea() const;

private:
    TestHost& m_host;
    HostedAddIn& m_addIn;
    TaskRecord& m_instance;
    HWND m_frame = nullptr;
    HWND m_caption = nullptr;
    HWND m_page = nullptr;
};

} // namespace testhost
