// RegScript: the reader of registration scripts.
#include "RegScript.h"
#include <cwctype>

namespace {

const HRESULT ScriptFault = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

bool SameWord(const std::wstring& a, const wchar_t* b)
{
    return CompareStringOrdinal(a.c_str(), -1, b, -1, TRUE) == CSTR_EQUAL;
}

struct Token {
    std::wstring text;
    bool quoted = false;
    bool Is(const wchar_t* symbol) const { return !quoted && text == symbol; }
};

class Reader {
public:
    Reader(const std::wstring& script, const RegReplacements& replacements)
        : m_script(script), m_replacements(replacements)
    {
    }

    // Cuts the next token; false at the end of the script or on a fault (m_fault tells which).
    bool Next(Token& token)
    {
        while (m_pos < m_script.size() && std::iswspace(m_script[m_pos]))
            ++m_pos;
        if (m_pos == m_script.size())
            return false;
        std::wstring raw;
        token.quoted = m_script[m_pos] == L'\'';
        if (token.quoted) {
            for (++m_pos;; ++m_pos) {
                if (m_pos == m_script.size())
                    return Fail();
                if (m_script[m_pos] == L'\'') {
                    if (m_pos + 1 < m_script.size() && m_script[m_pos + 1] == L'\'') {
                        raw += L'\'';
                        ++m_pos;
                        continue;
                    }
                    ++m_pos;
                    break;
                }
                raw += m_script[m_pos];
            }
        } else {
            while (m_pos < m_script.size() && !std::iswspace(m_script[m_pos]))
                raw += m_script[m_pos++];
        }
        return Expand(raw, token.text) || Fail();
    }

    bool Faulty() const { return m_fault; }
    bool Fail()
    {
        m_fault = true;
        return false;
    }

private:
    bool Expand(const std::wstring& raw, std::wstring& text) const
    {
        text.clear();
        for (size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] != L'%') {
                text += raw[i];
                continue;
            }
            const size_t end = raw.find(L'%', i + 1);
            if (end == std::wstring::npos)
                return false;
            if (end == i + 1) {
                text += L'%';
            } else {
                const auto found = m_replacements.find(raw.substr(i + 1, end - i - 1));
                if (found == m_replacements.end())
                    return false;
                text += found->second;
            }
            i = end;
        }
        return true;
    }

    const std::wstring& m_script;
    const RegReplacements& m_replacements;
    size_t m_pos = 0;
    bool m_fault = false;
};

class Parser {
public:
    Parser(const std::wstring& script, const RegReplacements& replacements) : m_reader(script, replacements) {}

    bool Script(std::vector<RegScriptRoot>& roots)
    {
        Token token;
        while (Next(token)) {
            RegScriptRoot root{RootKey(token), {}};
            if (!root.root || !Expect(L"{") || !Body(root.keys, nullptr))
                return false;
            roots.push_back(std::move(root));
        }
        return !m_reader.Faulty();
    }

private:
    static HKEY RootKey(const Token& token)
    {
        if (token.quoted)
            return nullptr;
        if (SameWord(token.text, L"HKCR") || SameWord(token.text, L"HKEY_CLASSES_ROOT"))
            return HKEY_CLASSES_ROOT;
        if (SameWord(token.text, L"HKCU") || SameWord(token.text, L"HKEY_CURRENT_USER"))
            return HKEY_CURRENT_USER;
        if (SameWord(token.text, L"HKLM") || SameWord(token.text, L"HKEY_LOCAL_MACHINE"))
            return HKEY_LOCAL_MACHINE;
        return nullptr;
    }

    static bool IsSymbol(const Token& token)
    {
        return token.Is(L"{") || token.Is(L"}") || token.Is(L"=");
    }
    static bool IsWord(const Token& token, const wchar_t* word)
    {
        return !token.quoted && SameWord(token.text, word);
    }

    // The next token, the one looked at by Peek first.
    bool Next(Token& token)
    {
        if (m_hasPeeked) {
            m_hasPeeked = false;
            token = std::move(m_peeked);
            return true;
        }
        return m_reader.Next(token);
    }
    bool Peek(const wchar_t* symbol)
    {
        if (!m_hasPeeked)
            m_hasPeeked = m_reader.Next(m_peeked);
        return m_hasPeeked && m_peeked.Is(symbol);
    }
    bool Expect(const wchar_t* symbol)
    {
        Token token;
        return Next(token) && token.Is(symbol);
    }
    bool Name(Token& token) { return Next(token) && !IsSymbol(token) && !token.text.empty(); }

    // "= s 'text'": the only value type the scripts use.
    bool StringValue(std::wstring& text)
    {
        Token type, value;
        if (!Expect(L"=") || !Next(type) || !IsWord(type, L"s") || !Next(value) || IsSymbol(value))
            return false;
        text = std::move(value.text);
        return true;
    }

    // The keys, and with `values` the named values, up to the closing brace (past the opening one).
    bool Body(std::vector<RegScriptKey>& keys, std::vector<RegScriptValue>* values)
    {
        for (;;) {
            Token token;
            if (!Next(token))
                return false;
            if (token.Is(L"}"))
                return true;
            if (values && IsWord(token, L"val")) {
                RegScriptValue value;
                Token name;
                if (!Name(name) || !StringValue(value.text))
                    return false;
                value.name = std::move(name.text);
                values->push_back(std::move(value));
                continue;
            }
            RegScriptKey key;
            if (!Key(std::move(token), key))
                return false;
            keys.push_back(std::move(key));
        }
    }

    // One key from its first token on, with its default value and body when they follow.
    bool Key(Token token, RegScriptKey& key)
    {
        if (IsWord(token, L"NoRemove"))
            key.flag = RegScriptKey::Flag::NoRemove;
        else if (IsWord(token, L"ForceRemove"))
            key.flag = RegScriptKey::Flag::ForceRemove;
        if (key.flag != RegScriptKey::Flag::None && !Name(token))
            return false;
        if (IsSymbol(token) || token.text.empty())
            return false;
        key.name = std::move(token.text);
        if (Peek(L"=")) {
            if (!StringValue(key.defaultText))
                return false;
            key.hasDefault = true;
        }
        if (Peek(L"{")) {
            Next(token);
            return Body(key.subkeys, &key.values);
        }
        return !m_reader.Faulty();
    }

    Reader m_reader;
    Token m_peeked;
    bool m_hasPeeked = false;
};
}

HRESULT ParseRegScript(const std::wstring& script, const RegReplacements& replacements,
                       std::vector<RegScriptRoot>& roots)
{
    roots.clear();
    Parser parser(script, replacements);
    if (!parser.Script(roots)) {
        roots.clear();
        return ScriptFault;
    }
    return S_OK;
}
