// The platform's wide string class, with the members our code uses.
#pragma once
#include <string>
#include <windows.h>

class CString {
public:
    CString() = default;
    CString(const wchar_t* text) : m_text(text ? text : L"") {}
    CString(const wchar_t* text, int length) : m_text(text ? std::wstring(text, length) : std::wstring()) {}

    const wchar_t* GetString() const { return m_text.c_str(); }
    operator const wchar_t*() const { return m_text.c_str(); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsEmpty() const { return m_text.empty(); }
    void Empty() { m_text.clear(); }
    // Sets the length to length characters (new ones are nulls) and returns the buffer to fill them in.
    wchar_t* GetBufferSetLength(int length)
    {
        m_text.resize(static_cast<size_t>(length));
        return &m_text[0];
    }

    // Makes room for length characters in all, so that appending up to them allocates nothing.
    void Preallocate(int length) { m_text.reserve(static_cast<size_t>(length)); }
    void Append(const wchar_t* text, int length) { m_text.append(text, static_cast<size_t>(length)); }

    CString& operator=(const wchar_t* text)
    {
        m_text = text ? text : L"";
        return *this;
    }
    CString& operator+=(const wchar_t* text)
    {
        if (text) m_text += text;
        return *this;
    }
    friend bool operator==(const CString& a, const CString& b) { return a.m_text == b.m_text; }
    friend bool operator!=(const CString& a, const CString& b) { return a.m_text != b.m_text; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.m_text == (b ? b : L""); }

private:
    std::wstring m_text;
};
