// GdiplusSession: GDI+ started on first use and shut down with its owner.
#pragma once
#include <windows.h>

class GdiplusSession {
public:
    GdiplusSession() = default;
    GdiplusSession(const GdiplusSession&) = delete;
    GdiplusSession& operator=(const GdiplusSession&) = delete;
    // Shuts GDI+ down when this session started it. Never run from DllMain: GDI+ must not be shut down
    // under the loader lock.
    ~GdiplusSession();

    // Starts GDI+ unless started; true when it is running.
    bool Start();

private:
    ULONG_PTR m_token = 0;
    bool m_started = false;
};
