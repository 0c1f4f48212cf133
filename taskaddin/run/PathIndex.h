// PathIndex: a set of paths that finds a path again in constant time, comparing as EqualsNoCase does.
#pragma once
#include <string>
#include <unordered_map>

class PathIndex {
public:
    void Clear() { m_paths.clear(); }
    void Add(const std::wstring& path) { m_paths.emplace(Key(path), path); }
    // Whether a path added is EqualsNoCase to this one.
    bool Contains(const std::wstring& path) const;

private:
    // The same for any two paths that EqualsNoCase finds equal: ASCII letters folded to upper case,
    // every other unit and the letters I and S (the upper case of dotless i and long s) one mark.
    static std::wstring Key(const std::wstring& path);

    std::unordered_multimap<std::wstring, std::wstring> m_paths;  // key -> path as added
};
