// ReportWindowFailure: the box that tells of an exception stopped at a window procedure.
#include "WindowBoundary.h"
#include <comdef.h>
#include <cwchar>
#include <string>
#include "AfxMessageBox.h"
#include "MessageBoxSeam.h"

const wchar_t FailedCommandText[] = L"The command could not be completed.";

namespace {

// The standard message, with the description and the code of a COM failure in the form "%s [0x%08X]".
std::wstring FailureText()
{
    std::wstring text = FailedCommandText;
    try {
        throw;
    } catch (const _com_error& e) {
        const _bstr_t description = e.Description();
        wchar_t code[16];
        swprintf(code, sizeof(code) / sizeof(code[0]), L"[0x%08X]", static_cast<unsigned>(e.Error()));
        text += L"\n\n";
        if (description.length())
            text += std::wstring(static_cast<const wchar_t*>(description)) + L" ";
        text += code;
    } catch (...) {
    }
    return text;
}

}  // namespace

void ReportWindowFailure(HWND owner) noexcept
{
    try {
        ShowMessageBox(owner, FailureText().c_str(), AfxGetAppName(), MB_OK | MB_ICONERROR);
    } catch (...) {
        // Not even the box could be shown (no memory); the failure ends here.
    }
}
