// AskIconHandler: the icon of one file from the shell extension that its file type registers.
#pragma once
#include <windows.h>
#include "FileIconSource.h"

// Asks the handler whose class identifier text is given for the icon of the file. True when it named an
// icon location; icons then holds its attributes (2 or 16: one icon per file) and, when the file exists,
// the icons (32 and 16 pixels) the handler or the location gave. On any failure false, attributes 16.
// The handler is created through COM, else loaded by hand from its registered absolute path.
bool AskIconHandler(const wchar_t* handlerId, const wchar_t* path, FileIcons& icons);
