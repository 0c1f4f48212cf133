// Str and StrComp.
#include "Str.h"
#include <windows.h>
#include <cstdio>
#include <vector>

CString Str::ToCString() const
{
    return CString(m_text.c_str(), GetLength());
}

CString& Str::ToCString(CString& out) const
{
    out = CString(m_text.c_str(), GetLength());
    return out;
}

Str& Str::Append(const Str& other)
{
    m_text += other.m_text;
    return *this;
}

void Str::Format(const wchar_t* format, ...)
{
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

void Str::FormatV(const wchar_t* format, va_list args)
{
    // msvcrt's _vsnwprintf keeps the platform's rules (a wide %s); the C99 forms of the
    // mingw runtime would read %s as a narrow text.
    va_list counting;
    va_copy(counting, args);
    int length = _vscwprintf(format ? format : L"", counting);
    va_end(counting);
    if (length <= 0) {
        m_text.clear();
        return;
    }
    std::vector<wchar_t> buffer(static_cast<size_t>(length) + 1);
    _vsnwprintf(buffer.data(), buffer.size(), format, args);
    m_text.assign(buffer.data(), static_cast<size_t>(length));
}

int Str::Replace(const wchar_t* find, const wchar_t* replacement)
{
    if (!find || !*find)
        return 0;
    const std::wstring what(find);
    const std::wstring with(replacement ? replacement : L"");
    std::wstring result;
    int count = 0;
    size_t from = 0;
    for (size_t at = m_text.find(what); at != std::wstring::npos; at = m_text.find(what, from)) {
        result.append(m_text, from, at - from).append(with);
        from = at + what.size();
        ++count;
    }
    if (count) {
        result.append(m_text, from, std::wstring::npos);
        m_text.swap(result);
    }
    return count;
}

void Str::ReplaceProtected(const wchar_t* find, const wchar_t* replacement, const wchar_t* protectedSeq)
{
    const std::wstring guard(protectedSeq ? protectedSeq : L"");
    if (guard.empty() || m_text.find(guard) == std::wstring::npos) {
        Replace(find, replacement);
        return;
    }
    // Walk the text once: a protected occurrence is copied as it stands, an occurrence of
    // find that does not overlap one is replaced, and everything else is copied. Unlike
    // parking the protected text under a token, this never lets the replacement or its
    // neighbours form the protected sequence or the token.
    const std::wstring what(find ? find : L"");
    const std::wstring with(replacement ? replacement : L"");
    std::wstring result;
    size_t at = 0;
    size_t nextGuard = m_text.find(guard);
    while (at < m_text.size()) {
        if (at == nextGuard) {
            result += guard;
            at += guard.size();
            nextGuard = m_text.find(guard, at);
            continue;
        }
        const bool matches = !what.empty() && m_text.compare(at, what.size(), what) == 0;
        if (matches && (nextGuard == std::wstring::npos || at + what.size() <= nextGuard)) {
            result += with;
            at += what.size();
            continue;
        }
        result += m_text[at++];
    }
    m_text.swap(result);
}

void Str::SetSubstituted(const wchar_t* text, const Str& first, const Str& second)
{
    m_text = text ? text : L"";
    ReplaceProtected(L"%1", first.c_str(), L"%%");
    ReplaceProtected(L"%2", second.c_str(), L"%%");
}

void Str::SetSubstituted(const wchar_t* text, const Str& first, const Str& second, const Str& third)
{
    SetSubstituted(text, first, second);
    ReplaceProtected(L"%3", third.c_str(), L"%%");
}

Str Str::Tokenize(TokenCursor& cursor, const wchar_t* delimiters, bool keepEmpty) const
{
    if (cursor.state == TokenCursor::State::EmptyTokenPending) {
        cursor.state = TokenCursor::State::End;
        return Str();
    }
    const wchar_t* delims = delimiters ? delimiters : L"";
    const size_t start = cursor.position;
    size_t stop = m_text.find_first_of(delims, start);
    if (stop == std::wstring::npos)
        stop = m_text.size();
    Str token;
    token.m_text.assign(m_text, start, stop - start);

    if (stop == m_text.size()) {
        cursor.state = TokenCursor::State::End;
    } else if (keepEmpty) {
        cursor.position = stop + 1;
        if (cursor.position >= m_text.size())
            cursor.state = TokenCursor::State::EmptyTokenPending;
    } else {
        const size_t next = m_text.find_first_not_of(delims, stop);
        if (next == std::wstring::npos)
            cursor.state = TokenCursor::State::End;
        else
            cursor.position = next;
    }
    return token;
}

int Str::CompareNoCase(const Str& other) const
{
    return lstrcmpiW(m_text.c_str(), other.m_text.c_str());
}

StrComp::StrComp(int number, int width, bool zeroPad)
{
    if (width <= 0) {
        Format(L"%d", number);
        return;
    }
    Str layout;
    layout.Format(L"%%%s%dd", zeroPad ? L"0" : L"", width);
    Format(layout.c_str(), number);
}

StrComp::StrComp(const wchar_t* text, int width) : Str(text)
{
    if (width <= 0)
        return;
    Str layout;
    layout.Format(L"%%%ds", width);
    const std::wstring original = m_text;
    Format(layout.c_str(), original.c_str());
}
