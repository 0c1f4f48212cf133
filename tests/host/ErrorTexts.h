// The test host's names and descriptions of result codes (IQorVault::GetErrorText).
#pragma once
#include <windows.h>
#include <string>

namespace testhost {

struct ErrorText {
    std::wstring name;
    std::wstring description;
};

// The host's name and English text for a code; an unknown code gets its hexadecimal form as its
// name and the system's message (or a generic text) as its description.
ErrorText HostErrorText(HRESULT code);

} // namespace testhost
