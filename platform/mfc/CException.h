// The platform's exception classes for files and archives, thrown by value and caught by reference.
#pragma once
#include <windows.h>
#include "CString.h"

class CException {
public:
    virtual ~CException() = default;
};

// A failed file operation: the cause, the system's error code (0 when none) and the file's name.
class CFileException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14
    };

    CFileException(int cause = none, LONG osError = 0, const wchar_t* fileName = nullptr)
        : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
    {
    }

    // The cause that belongs to a system error code.
    static int OsErrorToException(LONG osError);

    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

// A malformed or misused archive: the cause and the name of the archive's file.
class CArchiveException : public CException {
public:
    enum {
        none = 0,
        genericException = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
        bufferFull = 8
    };

    CArchiveException(int cause = none, const wchar_t* fileName = nullptr) : m_cause(cause), m_strFileName(fileName) {}

    int m_cause;
    CString m_strFileName;
};

// An argument that a platform function refuses (a null name, for instance).
class CInvalidArgException : public CException {
};
