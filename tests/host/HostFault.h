// HostFault: a failure of a test-host method, with the code it returns and the description it reports.
#pragma once
#include <windows.h>
#include <exception>
#include <string>

namespace testhost {

class HostFault : public std::exception {
public:
    HostFault(HRESULT code, std::wstring description);
    HRESULT code() const { return m_code; }
    const std::wstring& description() const { return m_description; }
    // The description as UTF-8, so that a test framework that catches the fault can show it.
    const char* what() const noexcept override { return m_what.c_str(); }

private:
    HRESULT m_code;
    std::wstring m_description;
    std::string m_what;
};

// Raises the failure that the current host method returns with this description.
[[noreturn]] void Fail(HRESULT code, std::wstring description);

// The host's result codes that the test host answers with.
constexpr HRESULT kQorFileNotLockedByYou = static_cast<HRESULT>(0x80040210);
constexpr HRESULT kQorLockedByAnotherUser = static_cast<HRESULT>(0x80040212);
constexpr HRESULT kQorFileNotFound = static_cast<HRESULT>(0x80040213);
constexpr HRESULT kQorFolderNotFound = static_cast<HRESULT>(0x80040214);
constexpr HRESULT kQorNameAlreadyExists = static_cast<HRESULT>(0x8004020F);
constexpr HRESULT kQorInvalidId = static_cast<HRESULT>(0x80040241);
constexpr HRESULT kQorVariableNotFound = static_cast<HRESULT>(0x80040252);

} // namespace testhost
