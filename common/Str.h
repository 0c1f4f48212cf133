// Str: the wide-string value class; StrComp: a Str laid out from a number or a text to a field width.
#pragma once
#include <cstdarg>
#include <string>
#include "CString.h"

class Str {
public:
    // Where Tokenize goes on: a position in the text, or one of two further states.
    class TokenCursor {
    public:
        enum class State { Position, EmptyTokenPending, End };
        bool AtEnd() const { return state == State::End; }
        size_t position = 0;
        State state = State::Position;
    };

    Str() = default;
    Str(const wchar_t* text) : m_text(text ? text : L"") {}
    Str(const Str&) = default;
    Str& operator=(const Str&) = default;
    Str(Str&&) = default;
    Str& operator=(Str&&) = default;
    virtual ~Str() = default;

    const wchar_t* c_str() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    const std::wstring& Text() const { return m_text; }

    CString ToCString() const;
    CString& ToCString(CString& out) const;
    Str& Append(const Str& other);

    // printf-style with the platform's wide rules: %s takes a wide text, %d a 32-bit integer.
    void Format(const wchar_t* format, ...);
    void FormatV(const wchar_t* format, va_list args);

    // Replaces every occurrence of find, left to right, without overlap; returns the count.
    int Replace(const wchar_t* find, const wchar_t* replacement);
    // As Replace, but occurrences of the protected sequence, and every character outside
    // the replaced occurrences, come out unchanged.
    void ReplaceProtected(const wchar_t* find, const wchar_t* replacement, const wchar_t* protectedSeq);

    // Sets the text, then puts first, second (and third) in place of "%1", "%2" ("%3");
    // a doubled percent sign escapes a marker.
    void SetSubstituted(const wchar_t* text, const Str& first, const Str& second);
    void SetSubstituted(const wchar_t* text, const Str& first, const Str& second, const Str& third);

    // The next token from the cursor up to one of the delimiters; the cursor must not be at end.
    Str Tokenize(TokenCursor& cursor, const wchar_t* delimiters, bool keepEmpty) const;

    // Case-insensitive, locale-aware comparison (lstrcmpiW): negative, zero or positive.
    int CompareNoCase(const Str& other) const;

    friend bool operator==(const Str& a, const Str& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const Str& a, const Str& b) { return a.m_text != b.m_text; }

protected:
    std::wstring m_text;
};

class StrComp : public Str {
public:
    // At least width characters, filled on the left with zeros or blanks; never cut.
    StrComp(int number, int width, bool zeroPad);
    // Right-aligned in width characters, filled on the left with blanks; never cut.
    StrComp(const wchar_t* text, int width);
};
