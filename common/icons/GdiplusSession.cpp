// GdiplusSession: GdiplusStartup at the first Start, GdiplusShutdown in the destructor.
#include "GdiplusSession.h"
#include <objidl.h>
#include <gdiplus.h>

GdiplusSession::~GdiplusSession()
{
    if (m_started)
        Gdiplus::GdiplusShutdown(m_token);
}

bool GdiplusSession::Start()
{
    if (!m_started) {
        Gdiplus::GdiplusStartupInput input;
        m_started = Gdiplus::GdiplusStartup(&m_token, &input, nullptr) == Gdiplus::Ok;
    }
    return m_started;
}
