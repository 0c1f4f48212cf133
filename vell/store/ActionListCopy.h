// A copy of an action list made through its archive form, for edits that may be thrown away.
#pragma once
#include "store/ActionArchive.h"

// Appends to the copy a new action for every action of the list, in order, equal to it in its
// stored form and in its modified mark. Raises CArchiveException or CFileException when the list
// cannot be written or read back; the copy then holds what was appended before.
void CopyActionList(ActionList& list, ActionList& copy);
