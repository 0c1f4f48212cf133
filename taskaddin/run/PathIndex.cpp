// PathIndex: the case-folded key and the look-up that confirms each match with EqualsNoCase.
#include "run/PathIndex.h"
#include "run/TaskPaths.h"

std::wstring PathIndex::Key(const std::wstring& path)
{
    std::wstring key(path);
    for (wchar_t& c : key) {
        if (c >= L'a' && c <= L'z')
            c = static_cast<wchar_t>(c - L'a' + L'A');
        if (c >= 0x80 || c == L'I' || c == L'S')
            c = 0x80;
    }
    return key;
}

std::vector<size_t> PathIndex::Find(const std::wstring& path) const
{
    std::vector<size_t> numbers;
    const auto candidates = m_paths.equal_range(Key(path));
    for (auto at = candidates.first; at != candidates.second; ++at)
        if (EqualsNoCase(at->second.first, path))
            numbers.push_back(at->second.second);
    return numbers;
}
