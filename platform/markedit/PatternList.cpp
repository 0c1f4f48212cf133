// PatternList: registering patterns and finding them in a text.
#include "PatternList.h"

void PatternList::Add(Pattern pattern)
{
    if (!pattern.text.empty())
        m_patterns.push_back(std::move(pattern));
}

std::vector<Highlight> PatternList::Highlights(const std::wstring& text) const
{
    std::vector<Highlight> highlights(text.size(), Highlight::None);
    size_t at = 0;
    while (at < text.size()) {
        const Pattern* longest = nullptr;
        for (const Pattern& pattern : m_patterns) {
            if ((!longest || pattern.text.size() > longest->text.size()) &&
                text.compare(at, pattern.text.size(), pattern.text) == 0)
                longest = &pattern;
        }
        if (!longest) {
            ++at;
            continue;
        }
        for (size_t i = 0; i < longest->text.size(); ++i)
            highlights[at + i] = longest->highlight;
        at += longest->text.size();
    }
    return highlights;
}
