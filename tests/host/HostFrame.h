// HostFrame: the frame window of one of the host's dialogs in the test host: made hidden, with OK and Cancel at
// its bottom right; their clicks and the close box, and its other messages, handed to the dialog that owns it.
#pragma once
#include <windows.h>
#include <functional>
#include <string>

namespace testhost {

// Registers the window class of a frame of the test host once (with the common tab controls it may hold):
// the button-face background, the arrow cursor and the given procedure.
void RegisterFrameClass(const wchar_t* name, WNDPROC procedure);

class HostFrame {
public:
    // Called with "OK" or "Cancel" when the user clicks that button, and with "Cancel" for the close box.
    using Closer = std::function<void(const std::wstring& button)>;
    // The owner's handler of the frame's other messages: true when it took the message (the frame answers 0),
    // false for the default processing. Both are called only once the frame is made.
    using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

    static constexpr int Margin = 8;

    HostFrame(const std::wstring& title, Closer closer, Handler handler = nullptr);
    ~HostFrame() { Destroy(); }
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

    HWND Window() const { return m_window; }
    // Destroys the frame with every window on it; nothing when it is gone already.
    void Destroy();
    // A child window of the frame.
    HWND AddChild(const wchar_t* windowClass, const wchar_t* text, DWORD style, int id, const RECT& place) const;
    // The client area from `top` down to the buttons, within the margins.
    RECT AreaBelow(int top) const;
    // Grows the frame, never shrinking it, until the area below `top` holds `content` (a host's dialog fits
    // itself around the pages it shows); the buttons stay at the bottom right, children at the top or left
    // keep their places, and `stretch` (when not null) widens with the frame.
    void Fit(int top, SIZE content, HWND stretch = nullptr);

private:
    static LRESULT CALLBACK FrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

    bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam);

    Closer m_closer;
    Handler m_handler;
    HWND m_window = nullptr;
};

} // namespace testhost
