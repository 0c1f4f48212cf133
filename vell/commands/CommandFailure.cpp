// The commands' failure boxes: vault descriptions and system messages.
#include "commands/CommandFailure.h"
#include "model/ActionData.h"
#include "QorPtr.h"
#include "VaultErrorText.h"
#include "VellMessageBox.h"

// Builds the texts of the commands' failure boxes and shows them on the run's parent window. The
// vault and system variants first turn an error code into words, then hand the finished text to
// ShowCommandFailure, which opens the box.
std::wstring VaultDescription(IQorVault* vault, HRESULT code)
{
    std::wstring name;
    std::wstring description;
    ReadVaultErrorText(vault, code, name, description);
    return description;
}

std::wstring SystemMessage(DWORD code)
{
    wchar_t* buffer = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text and stores its address in
    // buffer, hence the cast of a pointer to a pointer. The text is copied before LocalFree
    // releases it.
    const DWORD length = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code,
        MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::wstring message = length && buffer ? std::wstring(buffer, length) : std::wstring();
    if (buffer)
        LocalFree(buffer);
    while (!message.empty() && (message.back() == L'\n' || message.back() == L'\r' || message.back() == L' '))
        message.pop_back();
    return message;
}

void ShowCommandFailure(ActionData& data, const std::wstring& text)
{
    VellMessageBox(data.parentWindow, text.c_str(), MB_ICONWARNING);
}

void ShowVaultFailure(ActionData& data, const std::wstring& text, HRESULT code)
{
    ShowCommandFailure(data, text + L"\n" + VaultDescription(data.GetVault(), code));
}

void ShowSystemFailure(ActionData& data, const std::wstring& text, const std::wstring& path, DWORD error)
{
    // The error comes in as a value, so the calls made here cannot overwrite it.
    const std::wstring reason = SystemMessage(error);
    ShowCommandFailure(data, reason.empty() ? text : text + L" : " + path + L"\n" + reason);
}
