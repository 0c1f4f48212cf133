// ArchiveReadLimit: the most that one read of an action list may make, checked while the list is read.
#pragma once
#include <windows.h>
#include "CArchive.h"

// While one lives on a thread, every count of records that the thread reads (actions, commands,
// variables, entries of string lists) is charged to it before those records are made; once the
// records pass kMaxObjects the read ends in an archive exception. An archive of more than kMaxBytes
// bytes is refused at once: no string can hold more characters than the bytes that carry it. The
// bounds are the same on both architectures and far above any list an administrator makes.
class ArchiveReadLimit {
public:
    static constexpr ULONGLONG kMaxObjects = 1000000;
    static constexpr ULONGLONG kMaxBytes = 64ull * 1024 * 1024;

    // Raises CArchiveException (genericException) when the archive holds more than kMaxBytes.
    explicit ArchiveReadLimit(CArchive& ar);
    ArchiveReadLimit(const ArchiveReadLimit&) = delete;
    ArchiveReadLimit& operator=(const ArchiveReadLimit&) = delete;
    ~ArchiveReadLimit();

    // Charges count records about to be read from ar to the thread's limit, when one lives.
    static void Charge(CArchive& ar, ULONGLONG count);

private:
    ArchiveReadLimit* m_outer;
    ULONGLONG m_objects = 0;
};
