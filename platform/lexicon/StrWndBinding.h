// What Lexicon keeps of one window bound to a StrWnd.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

// A control laid out by its anchors: its rectangle and its parent's client size when it was fixed.
struct FixedCtrl {
    HWND control;
    unsigned anchors;
    RECT reference;
    SIZE parentSize;
};

struct StrWndBinding {
    explicit StrWndBinding(HWND boundWindow) : window(boundWindow) {}
    ~StrWndBinding()
    {
        if (toolTip)
            DestroyWindow(toolTip);
    }
    StrWndBinding(const StrWndBinding&) = delete;
    StrWndBinding& operator=(const StrWndBinding&) = delete;

    HWND window;
    std::vector<FixedCtrl> fixed;
    std::map<int, std::vector<HWND>> groups;
    HWND toolTip = nullptr;
    std::map<HWND, std::wstring> toolTipTexts;
};

// Runs a StrWnd operation; nothing it raises (out of memory) leaves Lexicon.
template <class Operation>
void Guarded(Operation operation)
{
    try {
        operation();
    } catch (...) {
    }
}

// The rectangle of a child window in its parent's client coordinates.
RECT RectInParent(HWND control);
// The client size of a window.
SIZE ClientSize(HWND window);
