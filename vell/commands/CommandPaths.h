// Path arguments of the file commands: the current folder's local path, the check of outside values, and the
// tests of the file system.
#pragma once
#include <string>
#include "expand/ExpandedText.h"
#include "PathText.h"

class ActionData;


// The local path of the run's current folder; false (and the path untouched) when the vault
// cannot give it.
bool GetCurrentFolderLocalPath(ActionData& data, std::wstring& path);

// False when a value from outside (the vault, the file system, the registry, the environment or a
// user's answer) brings a ".." component into the path, or is an absolute path (a drive or a UNC
// root) anywhere but at the start of the argument: a value that someone else can edit must not
// redirect the command to another place. A plain sub-folder such as "Projects\2024" is fine.
bool IsSafePathArgument(const ExpandedText& path);

// True when a file or folder matches the pattern (a path, with wildcards in its last part).
bool AnyEntryMatches(const std::wstring& pattern);

// The process's current directory, however long; empty when it cannot be read.
std::wstring CurrentDirectory();

