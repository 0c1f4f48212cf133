// DVManager's watchdog: answers the CAD application's dialogs by their titles while a macro runs and ends the
// application when the macro has not finished in time.
#include <string>
#include "cad/DVManager.h"

std::atomic<bool> WatchdogAbort{false};

namespace {

bool BeginsWith(const std::wstring& text, const wchar_t* prefix)
{
    return text.compare(0, wcslen(prefix), prefix) == 0;
}

bool EndsWith(const std::wstring& text, const wchar_t* suffix)
{
    size_t length = wcslen(suffix);
    return text.size() >= length && text.compare(text.size() - length, length, suffix) == 0;
}

std::wstring WindowTitle(HWND window)
{
    wchar_t title[260] = {};
    GetWindowTextW(window, title, 260);
    return title;
}

void PostKey(HWND window, WPARAM key)
{
    PostMessageW(window, WM_KEYDOWN, key, 1);
    PostMessageW(window, WM_KEYUP, key, 0xC0000001);
}

}  // namespace

void DVManager::StartWatchdog()
{
    StopWatchdog();
    WatchdogAbort = false;
    watchdogStop.reset(CreateEventW(nullptr, FALSE, FALSE, nullptr));
    watchdogThread.reset(CreateThread(nullptr, 0, WatchdogThread, this, 0, nullptr));
}

void DVManager::StopWatchdog()
{
    if (watchdogStop)
        SetEvent(watchdogStop.get());
    if (watchdogThread) {
        WaitForSingleObject(watchdogThread.get(), INFINITE);
        watchdogThread.reset();
    }
    watchdogStop.reset();
}

DWORD WINAPI DVManager::WatchdogThread(void* manager)
{
    static_cast<DVManager*>(manager)->Watch();
    return 0;
}

void DVManager::Watch()
{
    if (WaitForSingleObject(watchdogStop.get(), 0) == WAIT_OBJECT_0)
        return;
    const CadTimings& timings = Timings();
    for (int round = 0; round < timings.watchdogRounds; ++round) {
        for (HWND window = GetTopWindow(nullptr); window; window = GetWindow(window, GW_HWNDNEXT))
            AnswerWindow(window);
        Sleep(timings.watchdogRoundMs);
        if (WaitForSingleObject(watchdogStop.get(), 0) == WAIT_OBJECT_0)
            return;
    }
    EndProcessFromWatchdog();
}

// Only windows of the process this manager started count; the first rule that fits decides.
void DVManager::AnswerWindow(HWND window)
{
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    DWORD started = 0;
    {
        std::lock_guard<std::mutex> lock(processLock);
        started = process ? pid : 0;
    }
    if (!started || owner != started)
        return;
    std::wstring title = WindowTitle(window);
    if (title.empty())
        return;
    if (BeginsWith(title, L"Dravex") || title.find(L"Dravexa.exe") != std::wstring::npos) {
        PostKey(window, VK_RETURN);
    } else if (title == L"Kestrimo") {
        HWND parent = GetParent(window);
        if (parent && BeginsWith(WindowTitle(parent), L"Dravex"))
            PostKey(window, VK_ESCAPE);
    } else if (title == L"Microsoft Visual Basic") {
        PostKey(window, VK_RETURN);
    } else if (BeginsWith(title, L"Microsoft Visual Basic [break]")) {
        PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (EndsWith(title, L"Dravex Task Scheduler")) {
        WatchdogAbort = true;
        PostKey(window, VK_RETURN);
    }
}

// The rounds ran out: the application is ended by the handle of the process this manager started. The
// application's proxies and the event sinks belong to the run's thread, which cleans them up when the
// macro call returns with its failure.
void DVManager::EndProcessFromWatchdog()
{
    std::lock_guard<std::mutex> lock(processLock);
    if (process)
        TerminateProcess(process.get(), 255);
}
