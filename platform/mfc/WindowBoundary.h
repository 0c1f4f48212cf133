// WindowBoundary: the one exception boundary of our window and dialog procedures and hooks.
#pragma once
#include <windows.h>

// The framework's standard message for a command that failed.
extern const wchar_t FailedCommandText[];

// Tells the user, through the message-box seam, that the command under way failed: the standard
// message, and for a COM failure its description and code. Called inside a catch block; the current
// exception is the one reported. Throws nothing.
void ReportWindowFailure(HWND owner) noexcept;

// Runs fn and returns its result. An exception does not pass: it is reported over `owner` and
// `failed` is returned. On i686 an exception through a window procedure would end the process, and
// through the host's message loop none may go.
template <class R, class Fn>
R WindowBoundary(HWND owner, R failed, Fn&& fn) noexcept
{
    try {
        return fn();
    } catch (...) {
        ReportWindowFailure(owner);
        return failed;
    }
}
