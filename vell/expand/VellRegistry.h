// VellRegistry: the registry access of the action engine (values read for variables and wait conditions, written by the registry command).
#pragma once
#include <windows.h>
#include <string>

class VellRegistry {
public:
    virtual ~VellRegistry() = default;

    // Each operation opens the key it needs and closes it before it returns; true on success.
    // The value name "" is the key's default value.

    // A 32-bit value (4 bytes).
    bool ReadNumber(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD& number);
    // The value's data as UTF-16 text, without the terminating nulls the registry may store with
    // it. The value's registry type is not checked.
    bool ReadText(HKEY root, const std::wstring& subKey, const std::wstring& valueName, std::wstring& text);
    // Creates the key when it is missing and sets the value as REG_SZ with its terminating null.
    // On failure, error holds the system's code.
    bool WriteText(HKEY root, const std::wstring& subKey, const std::wstring& valueName, const std::wstring& text,
                   LONG& error);
    // Creates the key when it is missing and sets the value as REG_DWORD.
    bool WriteNumber(HKEY root, const std::wstring& subKey, const std::wstring& valueName, DWORD number, LONG& error);
};
