// A private copy of the shell's small system image list, for lists that append images of their own.
#pragma once
#include "CImageList.h"

// Fills `copy` with a duplicate of the shell's small system image list as it stands now (so look up
// the shell's icon indices first: a lookup may add to the shared list). The caller owns the copy and
// may append to it without growing the list every other window of the process shares. FALSE when
// the shell gives no list or the duplicate fails; `copy` is then empty.
BOOL CopySystemSmallImageList(CImageList& copy);
