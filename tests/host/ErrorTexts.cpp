// The result codes the test host names, with their English texts.
#include "ErrorTexts.h"
#include <cwchar>

namespace testhost {

namespace {

// Turns a result code into a name and an English text: first from a fixed table, then from the
// system's messages, and last from a generic text that holds the code in hexadecimal. Nothing is
// kept between calls, and each result holds its own copies of the strings.
struct KnownCode {
    HRESULT code;
    const wchar_t* name;
    const wchar_t* description;
};

// Searched from the top for the exact code, so the first of two entries with one code would win.
// The casts are needed because a value such as 0x80040203 does not fit a signed HRESULT, and
// braces reject the narrowing.
const KnownCode kKnownCodes[] = {
    {S_OK, L"S_OK", L"The method was successfully executed."},
    {S_FALSE, L"S_FALSE", L"The method was successfully executed but returned 'false'."},
    {E_NOTIMPL, L"E_NOTIMPL", L"The called method is not implemented."},
    {E_POINTER, L"E_POINTER", L"An invalid pointer was supplied to the method."},
    {E_FAIL, L"E_FAIL", L"An unspecified error occurred."},
    {E_UNEXPECTED, L"E_UNEXPECTED", L"An unspecified error occurred."},
    {E_OUTOFMEMORY, L"E_OUTOFMEMORY", L"Not enough memory to complete the operation."},
    {E_INVALIDARG, L"E_INVALIDARG", L"An invalid argument was given to the method."},
    {static_cast<HRESULT>(0x80040203), L"E_QOR_PERMISSION_DENIED", L"You don't have permission to perform this action."},
    {static_cast<HRESULT>(0x8004020F), L"E_QOR_NAME_ALREADY_EXISTS", L"The name already exists."},
    {static_cast<HRESULT>(0x80040210), L"E_QOR_FILE_NOT_LOCKED_BY_YOU", L"The file is not checked out by you."},
    {static_cast<HRESULT>(0x80040212), L"E_QOR_LOCKED_BY_ANOTHER_USER", L"The file is checked out by another user."},
    {static_cast<HRESULT>(0x80040213), L"E_QOR_FILE_NOT_FOUND", L"The file could not be found."},
    {static_cast<HRESULT>(0x80040214), L"E_QOR_FOLDER_NOT_FOUND", L"The folder could not be found."},
    {static_cast<HRESULT>(0x80040241), L"E_QOR_INVALID_ID", L"The id is not valid."},
    {static_cast<HRESULT>(0x80040252), L"E_QOR_VARIABLE_NOT_FOUND", L"The variable could not be found."},
};

} // namespace

ErrorText HostErrorText(HRESULT code)
{
    for (const KnownCode& known : kKnownCodes)
        if (known.code == code)
            return ErrorText{known.name, known.description};
    // The longest form, such as 0x80040999, takes ten characters and the terminator.
    wchar_t name[16];
    swprintf(name, 16, L"0x%08lX", static_cast<unsigned long>(code));
    wchar_t* message = nullptr;
    // The system allocates the buffer and stores its address in `message`, hence the cast of the
    // pointer's own address. Inserts such as %1 are left as they stand, because no arguments are
    // passed for them.
    DWORD length = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                                      FORMAT_MESSAGE_IGNORE_INSERTS,
                                  nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&message), 0,
                                  nullptr);
    // The text is copied before its buffer is freed. A length of 0 means that no message was
    // obtained.
    std::wstring description = length ? std::wstring(message, length) : std::wstring(L"Unknown error ") + name;
    if (message)
        LocalFree(message);
    // System messages usually end with a line break; only trailing ones are removed.
    while (!description.empty() && (description.back() == L'\n' || description.back() == L'\r'))
        description.pop_back();
    return ErrorText{name, description};
}

} // namespace testhost
