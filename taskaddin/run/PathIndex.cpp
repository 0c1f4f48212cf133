// PathIndex: the case-folded key and the look-up that confirms a match with EqualsNoCase.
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

bool PathIndex::Contains(const std::wstring& path) const
{
    const auto candidates = m_paths.equal_range(Key(path));
    for (auto at = candidates.first; at != candidates.second; ++at)
        if (EqualsNoCase(at->second, path))
            return true;
    return false;
}
