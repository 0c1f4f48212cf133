// PageFrame: a child page photographed in a frame of its own size, as the host's dialogs hold it.
#pragma once
#include <windows.h>
#include <functional>
#include "CDialog.h"
#include "ScreenCamera.h"

// Creates the page from its template in a captioned frame, runs `load` on the made page, sizes the frame to it,
// shows both and photographs the frame.
void ShootPageInFrame(ScreenCamera& camera, CDialog& page, UINT templateId, const wchar_t* caption,
                      const std::function<void()>& load);
