// PathIndex: a set of paths that finds a path again in constant time, comparing as EqualsNoCase does.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

class PathIndex {
public:
    void Clear() { m_paths.clear(); }
    // Adds a path with a number of the caller's (the position of its record, say).
    void Add(const std::wstring& path, size_t number = 0) { m_paths.emplace(Key(path), std::make_pair(path, number)); }
    // Whether a path added is EqualsNoCase to this one.
    bool Contains(const std::wstring& path) const { return !Find(path).empty(); }
    // The numbers of the paths added that are EqualsNoCase to this one, in no particular order.
    std::vector<size_t> Find(const std::wstring& path) const;

private:
    // The same for any two paths that EqualsNoCase finds equal: ASCII letters folded to upper case,
    // every other unit and the letters I and S (the upper case of dotless i and long s) one mark.
    static std::wstring Key(const std::wstring& path);

    std::unordered_multimap<std::wstring, std::pair<std::wstring, size_t>> m_paths;  // key -> path as added, number
};
