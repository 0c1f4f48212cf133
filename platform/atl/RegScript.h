// RegScript: a registration script read into keys, default values, named values and removal flags.
#pragma once
#include <windows.h>
#include <map>
#include <string>
#include <vector>

struct RegScriptValue {
    std::wstring name;
    std::wstring text;
};

struct RegScriptKey {
    enum class Flag { None, NoRemove, ForceRemove };
    std::wstring name;
    Flag flag = Flag::None;
    bool hasDefault = false;
    std::wstring defaultText;
    std::vector<RegScriptValue> values;
    std::vector<RegScriptKey> subkeys;
};

struct RegScriptRoot {
    HKEY root;
    std::vector<RegScriptKey> keys;
};

using RegReplacements = std::map<std::wstring, std::wstring>;

// Reads a whole script before anything is written, so that a script with a fault changes nothing.
//   script   := { root '{' { key } '}' }        root: HKCR HKCU HKLM or their HKEY_ names
//   key      := [ NoRemove | ForceRemove ] name [ '=' s text ] [ '{' { key | val name '=' s text } '}' ]
// Tokens are separated by white space; a name or text is a bare word or quoted with '' ('''' is one
// quote). %NAME% inside a word or a quoted text is replaced by its replacement (%% is one percent sign)
// after the token is cut, so a replacement never changes the script's structure.
// Returns S_OK, or HRESULT_FROM_WIN32(ERROR_INVALID_DATA) for a fault in the script or an unknown
// replacement name. Raises std::bad_alloc when memory runs out.
HRESULT ParseRegScript(const std::wstring& script, const RegReplacements& replacements,
                       std::vector<RegScriptRoot>& roots);
