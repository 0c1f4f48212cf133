// The archive forms that the action records share: the version, counts, flags and lists of strings.
#pragma once
#include "CArchive.h"
#include "CList.h"
#include "CString.h"

// The version that every writer writes; readers accept older ones.
const int ActionArchiveVersion = 1801;

// The version of the action archive a command is read from, as the action's reader set it on the archive;
// the current version when the command is read on its own. Taken once per command.
int ReadArchiveVersion(CArchive& ar);

// Reads a count of records that follow. A negative count, or one larger than the bytes left
// (every record takes at least one byte), is malformed: CArchiveException(badIndex / endOfFile).
// The count is charged to the thread's ArchiveReadLimit.
int ReadArchiveCount(CArchive& ar);

// A flag travels as an int: written 0 or 1, read as set exactly when it is 1.
void SerializeFlag(CArchive& ar, bool& flag);

// An int count, then that many strings; loading appends what it reads to the list.
void SerializeStringList(CArchive& ar, CList<CString>& list);
