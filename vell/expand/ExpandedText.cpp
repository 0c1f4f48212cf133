// The expanded text with its outside stretches: slicing and searching that respect them.
#include "expand/ExpandedText.h"

ExpandedText ExpandedText::Outside(const std::wstring& value)
{
    ExpandedText text;
    text.m_text = value;
    text.m_outside.assign(value.size(), true);
    return text;
}

bool ExpandedText::HasOutside() const
{
    for (bool outside : m_outside)
        if (outside)
            return true;
    return false;
}

std::vector<ExpandedText::Stretch> ExpandedText::OutsideStretches() const
{
    std::vector<Stretch> stretches;
    for (int i = 0; i < GetLength();) {
        if (!m_outside[i]) {
            ++i;
            continue;
        }
        const int start = i;
        while (i < GetLength() && m_outside[i])
            ++i;
        stretches.push_back({start, i - start});
    }
    return stretches;
}

void ExpandedText::Append(const ExpandedText& other)
{
    m_text += other.m_text;
    m_outside.insert(m_outside.end(), other.m_outside.begin(), other.m_outside.end());
}

ExpandedText ExpandedText::Mid(int start, int count) const
{
    if (start < 0)
        start = 0;
    if (start > GetLength())
        start = GetLength();
    if (count < 0)
        count = 0;
    if (count > GetLength() - start)
        count = GetLength() - start;
    ExpandedText part;
    part.m_text = m_text.substr(start, count);
    part.m_outside.assign(m_outside.begin() + start, m_outside.begin() + start + count);
    return part;
}

ExpandedText ExpandedText::Reversed() const
{
    ExpandedText reversed;
    reversed.m_text.assign(m_text.rbegin(), m_text.rend());
    reversed.m_outside.assign(m_outside.rbegin(), m_outside.rend());
    return reversed;
}

int ExpandedText::FindWritten(const std::wstring& what, int from) const
{
    for (size_t at = m_text.find(what, from); at != std::wstring::npos; at = m_text.find(what, at + 1)) {
        bool written = true;
        for (size_t i = at; i < at + what.size() && written; ++i)
            written = !m_outside[i];
        if (written)
            return static_cast<int>(at);
    }
    return -1;
}

int ExpandedText::FindLastWritten(wchar_t c, int before) const
{
    for (int i = before - 1; i >= 0; --i)
        if (m_text[i] == c && !m_outside[i])
            return i;
    return -1;
}

ExpandedText ExpandedText::AmpersandsDoubled() const
{
    ExpandedText doubled;
    for (int i = 0; i < GetLength(); ++i) {
        const int copies = m_text[i] == L'&' ? 2 : 1;
        doubled.m_text.append(copies, m_text[i]);
        doubled.m_outside.insert(doubled.m_outside.end(), copies, m_outside[i]);
    }
    return doubled;
}
