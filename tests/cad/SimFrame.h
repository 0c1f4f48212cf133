// The simulated application's main window and the frame object that names it.
#pragma once
#include "SimObject.h"

// Creates the main window (titled SIMCAD_FRAME_TITLE), shown as the process was asked to start; null on failure.
HWND CreateMainWindow(HINSTANCE instance);

class SimFrame : public SimObject<IDravexaFrame>
{
public:
    explicit SimFrame(HWND window) : m_window(window) {}
    STDMETHODIMP FrameWindowHandle(LONG* handle) override;

private:
    HWND m_window;
};
