// The platform's file class: a file on disk through a system handle; in-memory files derive from it.
#pragma once
#include <windows.h>
#include "CException.h"
#include "CString.h"

class CFile {
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeBinary = 0x8000
    };
    enum SeekPosition : UINT { begin = 0, current = 1, end = 2 };

    CFile() = default;
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;
    // Closes the handle without raising.
    virtual ~CFile();

    // Opens the file; false on failure, with the cause filled in when error is given.
    virtual BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr);
    // Reads up to count bytes; returns the number read (0 at the end). Raises CFileException.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all count bytes. Raises CFileException.
    virtual void Write(const void* buffer, UINT count);
    // Moves the position relative to begin, current or end; returns the new position.
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    virtual ULONGLONG GetPosition() const;
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG length);
    virtual void SetFilePath(const wchar_t* path);
    virtual CString GetFilePath() const { return m_strFileName; }
    virtual void Flush();
    // Closes the file; raises CFileException when the system refuses.
    virtual void Close();
    // Closes the file and ignores every failure.
    virtual void Abort();

    void SeekToBegin() { Seek(0, begin); }

protected:
    [[noreturn]] void ThrowOsError(DWORD osError) const;

    CString m_strFileName;

private:
    HANDLE m_hFile = INVALID_HANDLE_VALUE;
};
