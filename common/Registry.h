// Registry: one open registry key and the result of the last registry call made on it.
#pragma once
#include <windows.h>
#include "Str.h"
#include "UniqueHandle.h"

class Registry {
public:
    // Takes the place of the registry's answer to an open or create: a non-zero result is
    // returned as if Windows had refused the key with that code, 0 lets the call through.
    using OpenRefusal = LONG (*)(HKEY root, const wchar_t* subKey, REGSAM access);

    Registry() = default;
    Registry(const Registry&) = delete;
    Registry& operator=(const Registry&) = delete;
    Registry(Registry&& other) noexcept = default;
    Registry& operator=(Registry&& other) noexcept = default;
    virtual ~Registry() = default;

    // Closes the held key, then opens subKey of root (or creates it, non-volatile with default
    // security, when create is set and a sub-key name is given). True when the result is 0.
    bool Open(HKEY root, const wchar_t* subKey, REGSAM access, bool create);
    void Close() { m_key.reset(); }

    // Reads a REG_SZ or REG_EXPAND_SZ value, the latter with its environment variables
    // expanded; a value of zero length is the empty text. Any other type, a missing value or a
    // failed call gives false and leaves text unchanged.
    bool QueryString(const wchar_t* valueName, Str& text);
    // Writes text as REG_SZ with its terminating zero.
    bool SetString(const wchar_t* valueName, const wchar_t* text);
    // The raw value as RegQueryValueExW gives it; null type, data and size ask only whether
    // the value exists.
    bool QueryValue(const wchar_t* valueName, DWORD* type, BYTE* data, DWORD* size);

    HKEY GetKey() const { return m_key.get(); }
    bool IsOpen() const { return static_cast<bool>(m_key); }
    LONG GetLastResult() const { return m_lastResult; }

    // Test seam for refusals that Wine does not produce (it enforces no registry ACLs):
    // consulted by every Open while set; null restores the plain registry.
    static void SetOpenRefusal(OpenRefusal refusal);

private:
    RegistryKey m_key;
    LONG m_lastResult = ERROR_SUCCESS;
};
