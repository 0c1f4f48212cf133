// AppendFileTypeIcon: the icon of a file's type appended to an image list, from a cache made for the call.
#pragma once
#include <windows.h>
#include <commctrl.h>

// Appends the small icon of the file's type (the vault's unknown-file icon for a path without an
// extension) to the list; the list's new image count.
int AppendFileTypeIcon(HIMAGELIST images, const wchar_t* path);
