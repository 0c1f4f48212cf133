// CRegObject: the registrar that adds or removes the keys of a registration script, with its replacements.
#pragma once
#include <windows.h>
#include <string>
#include "RegScript.h"

class CRegObject {
public:
    // %name% in the script becomes value.
    void AddReplacement(const wchar_t* name, const wchar_t* value) { m_replacements[name] = value; }

    // Registration writes every key and value of the script: a ForceRemove key is deleted with its
    // subtree first. When a write fails, what the script names is removed again and the failure returned.
    // Removal deletes every key of the script with its whole subtree, except NoRemove keys, which stay
    // and lose only the named values and subkeys that the script lists inside them. Keys already missing
    // are no failure. A script with a fault changes nothing (see ParseRegScript).
    // All raise std::bad_alloc when memory runs out.
    HRESULT StringRegister(const wchar_t* script);
    HRESULT StringUnregister(const wchar_t* script);

    // The same for the script held as resource `id` of type "REGISTRY" (UTF-8 text) in `module`.
    HRESULT ResourceRegister(HINSTANCE module, UINT id);
    HRESULT ResourceUnregister(HINSTANCE module, UINT id);

private:
    HRESULT Run(const std::wstring& script, bool doRegister);

    RegReplacements m_replacements;
};
