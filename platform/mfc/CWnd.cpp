// The text of a window, whatever its length.
#include "CWnd.h"
#include <vector>

CString CWnd::WindowText(HWND window)
{
    if (!window)
        return CString();
    const int length = ::GetWindowTextLengthW(window);
    std::vector<wchar_t> buffer(length + 1);
    const int copied = ::GetWindowTextW(window, buffer.data(), length + 1);
    return CString(buffer.data(), copied);
}
