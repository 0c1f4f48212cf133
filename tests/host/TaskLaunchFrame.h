// TaskLaunchFrame: the host's launch dialog in the test host: a frame window with OK and Cancel that starts a task
// instance on files (44), shows the page the add-in hands back, and tells the add-in how it closed (45).
#pragma once
#include <windows.h>
#include <wrl/client.h>
#include <string>
#include <vector>
#include "HostFrame.h"
#include "HostedAddIn.h"
#include "TaskModel.h"

namespace testhost {

class TaskLaunchFrame {
public:
    // The frame is made at once, hidden; the host shows it when the launch is in.
    TaskLaunchFrame(TestHost& host, HostedAddIn& addIn, TaskRecord& instance);
    TaskLaunchFrame(const TaskLaunchFrame&) = delete;
    TaskLaunchFrame& operator=(const TaskLaunchFrame&) = delete;

    // Sends 44 with the frame, the instance's object, the items and the cancel field given. A page that the
    // add-in hands back (a window other than the frame, a caption, its task object) is kept and shown in the
    // frame, grown to fit it, under its caption; the frame's title becomes the caption.
    CommandOutcome Launch(const std::vector<CommandItem>& items, short cancel = 0);
    // Sends 45 with the button's caption ("OK", "Cancel") and the instance's object, then destroys the frame
    // with the page's window and releases the page's task object.
    CommandOutcome Close(const std::wstring& button);

    HWND Frame() const { return m_frame.Window(); }
    bool IsOpen() const { return m_frame.Window() != nullptr; }
    // The page handed back by the launch: null, empty and null when none was.
    HWND PageWindow() const { return m_page; }
    const std::wstring& PageCaption() const { return m_caption; }
    IDispatch* PageObject() const { return m_pageObject.Get(); }
    // The outcome of the last 45, kept when the frame's own buttons closed it.
    const CommandOutcome& Closed() const { return m_closed; }

private:
    void ShowPage(const CommandOutcome& launched);

    TestHost& m_host;
    HostedAddIn& m_addIn;
    TaskRecord& m_instance;
    HWND m_page = nullptr;
    std::wstring m_caption;
    Microsoft::WRL::ComPtr<IDispatch> m_pageObject;
    CommandOutcome m_closed;
    HostFrame m_frame;
};

} // namespace testhost
