// PatternList: the patterns of a pattern edit and where they occur in a text.
#pragma once
#include <string>
#include <vector>

// The highlight of a character: none, a placeholder's or a variable marker's.
enum class Highlight : signed char { None, Placeholder, Variable };

struct Pattern {
    std::wstring text;
    Highlight highlight;
    std::wstring menuPath;   // empty: not in the insert menu
};

class PatternList {
public:
    // An empty pattern is ignored.
    void Add(Pattern pattern);
    const std::vector<Pattern>& Patterns() const { return m_patterns; }

    // The highlight of every character of the text: scanning from the start, the longest pattern that
    // begins at a place covers its characters and the scan goes on after it.
    std::vector<Highlight> Highlights(const std::wstring& text) const;

private:
    std::vector<Pattern> m_patterns;
};
