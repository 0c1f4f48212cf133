// Path texts: folder and name, extension, comparison ignoring case, and the full path.
#pragma once
#include <string>

// The text before the last separator ('\' or '/') and the text after it; without a separator the folder part
// is empty and the name is the whole path.
struct PathParts {
    std::wstring folder;
    std::wstring name;
};
PathParts SplitPath(const std::wstring& path);
std::wstring FolderOfPath(const std::wstring& path);
std::wstring NameOfPath(const std::wstring& path);

// The extension as the shell finds it (PathFindExtension): the text after the last "." of the last component
// when no space follows that "."; empty otherwise.
std::wstring ExtensionOfPath(const std::wstring& path);
// Whether the shell finds an extension in the path.
bool HasExtension(const std::wstring& path);

// Ordinal comparison ignoring case, as the file system compares names: equal texts, and a text that begins
// with prefix (an empty prefix always matches).
bool EqualsNoCase(const std::wstring& a, const std::wstring& b);
bool StartsWithNoCase(const std::wstring& text, const std::wstring& prefix);

// The full path: a relative path resolved against the current folder, "." and ".." removed; unchanged when
// it cannot be resolved.
std::wstring FullPath(const std::wstring& path);
// The path with its "." and ".." elements removed as the shell does it (PathCanonicalize): "/" stays and a
// relative path stays relative. Unchanged when it does not fit a path buffer.
std::wstring CanonicalPath(const std::wstring& path);
