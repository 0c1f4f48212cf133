// GetSpecialFolderPath: the path of a shell folder by its folder id.
#pragma once
#include <windows.h>
#include "Str.h"

// Fills path with the folder's path and returns true when one was found. Uses the shell's
// SHGetSpecialFolderPathW (creating the folder when create is set) when Shell32.dll exports it,
// else the folder's item-id list, which does not create the folder.
bool GetSpecialFolderPath(HWND parent, Str& path, int folderId, bool create);
