// A private copy of the shell's small system image list, for lists that append images of their own, and the
// index of a file type's icon in it.
#pragma once
#include "CImageList.h"

// Fills `copy` with a duplicate of the shell's small system image list as it stands now (so look up
// the shell's icon indices first: a lookup may add to the shared list). The caller owns the copy and
// may append to it without growing the list every other window of the process shares. FALSE when
// the shell gives no list or the duplicate fails; `copy` is then empty.
BOOL CopySystemSmallImageList(CImageList& copy);

// The index of the small icon of the path's file type in the shell's system image list (the file need
// not exist); -1 when the shell gives none. A type looked up for the first time may grow the list.
int SystemSmallIconIndex(const wchar_t* path);
