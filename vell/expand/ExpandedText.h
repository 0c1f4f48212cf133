// ExpandedText: an expanded command text that knows which of its characters came from outside values.
#pragma once
#include <string>
#include <vector>
#include "CString.h"

// Characters are either written (by the administrator, or computed by the expander itself) or
// outside (taken from the vault, the file system, the registry, the environment or a user's
// answer). Only written characters count as markers, function names, parentheses and commas;
// commands can check the outside stretches before they use the text as a path or a command line.
class ExpandedText {
public:
    struct Stretch {
        int start;
        int length;
    };

    ExpandedText() = default;
    // A text that the administrator wrote.
    explicit ExpandedText(const std::wstring& written) : m_text(written), m_outside(written.size(), false) {}
    // A value from outside.
    static ExpandedText Outside(const std::wstring& value);

    const std::wstring& Text() const { return m_text; }
    CString ToCString() const { return CString(m_text.c_str(), GetLength()); }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    bool IsOutside(int position) const { return m_outside[position]; }
    bool HasOutside() const;
    // The runs of outside characters, in order.
    std::vector<Stretch> OutsideStretches() const;

    void Append(const ExpandedText& other);
    // count characters from start, clipped to the text.
    ExpandedText Mid(int start, int count) const;
    ExpandedText Reversed() const;
    // The first position at or after from where `what` occurs in written characters only, or -1.
    int FindWritten(const std::wstring& what, int from = 0) const;
    // The last position before `before` holding the written character c, or -1.
    int FindLastWritten(wchar_t c, int before) const;
    // Every "&" doubled, so that a dialog shows it instead of taking it as a mnemonic.
    ExpandedText AmpersandsDoubled() const;

private:
    std::wstring m_text;
    std::vector<bool> m_outside;
};
