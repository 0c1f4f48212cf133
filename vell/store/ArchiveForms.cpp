// The archive forms that the action records share.
#include "store/ArchiveForms.h"
#include "store/ArchiveReadLimit.h"

// Reads and writes the small pieces that action records share; SerializeStringList takes its count
// through ReadArchiveCount, so a bad count fails before any string is read.
int ReadArchiveVersion(CArchive& ar)
{
    // GetObjectSchema resets the schema to -1, so a second call would yield the current version.
    const UINT schema = ar.GetObjectSchema();
    return schema == static_cast<UINT>(-1) ? ActionArchiveVersion : static_cast<int>(schema);
}

int ReadArchiveCount(CArchive& ar)
{
    int count;
    ar >> count;
    // Tested before the cast below, which would turn -1 into a huge count and report endOfFile
    // instead of badIndex.
    if (count < 0)
        throw CArchiveException(CArchiveException::badIndex, ar.GetFile()->GetFilePath());
    if (static_cast<ULONGLONG>(count) > ar.GetBytesLeft())
        throw CArchiveException(CArchiveException::endOfFile, ar.GetFile()->GetFilePath());
    ArchiveReadLimit::Charge(ar, static_cast<ULONGLONG>(count));
    return count;
}

void SerializeFlag(CArchive& ar, bool& flag)
{
    if (ar.IsStoring()) {
        ar << (flag ? 1 : 0);
    } else {
        int value;
        ar >> value;
        // A stored 2 reads as false.
        flag = value == 1;
    }
}

void SerializeStringList(CArchive& ar, CList<CString>& list)
{
    if (ar.IsStoring()) {
        ar << list.GetCount();
        for (POSITION position = list.GetHeadPosition(); position;)
            ar << list.GetNext(position);
    } else {
        for (int count = ReadArchiveCount(ar); count > 0; --count) {
            CString text;
            ar >> text;
            list.AddTail(text);
        }
    }
}
