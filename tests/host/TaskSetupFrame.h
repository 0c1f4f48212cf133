// TaskSetupFrame: the host's task setup dialog in the test host: a plain frame window with the pages' captions
// as tabs, OK and Cancel, which asks the add-in for its pages (40) and tells it how it closed (41).
#pragma once
#include <windows.h>
#include <string>
#include <vector>
#include "HostFrame.h"
#include "HostedAddIn.h"
#include "TaskModel.h"

namespace testhost {

// A private message that a page sent to the frame.
struct FrameMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class TaskSetupFrame {
public:
    // The frame is made at once, hidden; the host shows it when the pages are in.
    TaskSetupFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& task);
    // Destroys a frame still open, with the pages' windows, and releases the pages' callbacks.
    ~TaskSetupFrame();
    TaskSetupFrame(const TaskSetupFrame&) = delete;
    TaskSetupFrame& operator=(const TaskSetupFrame&) = delete;

    // Sends 40 with the frame and the task's setup object. When it succeeds the pages are those of the
    // records the add-in set, laid out below the tabs in an area that grows to the largest; the first is shown.
    CommandOutcome Open();
    // Sends 41 with the button's caption ("OK", "Cancel"). When the add-in cancels (-1) the frame stays open
    // on the page it named; otherwise the frame is destroyed with the pages' windows and the pages'
    // callbacks are released.
    CommandOutcome Close(const std::wstring& button);
    // The host destroys its dialog without asking the add-in (the user closed the explorer).
    void Destroy();

    HWND Frame() const { return m_frame.Window(); }
    bool IsOpen() const { return m_frame.Window() != nullptr; }
    // The page records the add-in set, and each page's window.
    const std::vector<TaskPage>& Pages() const { return m_task.pages; }
    HWND PageWindow(size_t index) const;
    // Shows the page as a click on its tab does; the index of the page shown.
    void ShowPage(size_t index);
    size_t ShownPage() const { return m_shown; }
    // The private messages (WM_USER and above) the frame received.
    const std::vector<FrameMessage>& Messages() const { return m_messages; }
    // The frame's client area below the tabs and above the buttons, where the pages go.
    RECT PageArea() const;

private:
    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void ShowPages();

    TestHost& m_host;
    HostedAddIn& m_addIn;
    TaskRecord& m_task;
    size_t m_shown = 0;
    std::vector<FrameMessage> m_messages;
    HostFrame m_frame;
    HWND m_tabs = nullptr;
};

} // namespace testhost
