// ResolveFileIcon: the icons of a file type (or of one file) the way the shell finds them.
#pragma once
#include <windows.h>
#include <string>
#include "IconHandle.h"

// What the resolution found: the icons (either may be missing; both missing: no icon), the flags their
// source reported and the file type's display name.
struct FileIcons {
    IconHandle large;
    IconHandle small;
    DWORD attributes = 0;
    std::wstring description;

    bool Found() const { return large || small; }
};

// The extension of the path: the text after its last dot; empty when there is no dot or the last dot lies
// in a folder name (before the last backslash).
std::wstring PathExtension(const wchar_t* path);

// The icons of the path's type: the registry class of its extension, its icon handler (asked only for a
// path and not for CAD documents), its "DefaultIcon" ("%1": the file's own first icon, attribute 2), the
// "DefaultIcon" of its class identifier, and last what the shell shows for an empty file of the type.
FileIcons ResolveFileIcon(const wchar_t* path);
