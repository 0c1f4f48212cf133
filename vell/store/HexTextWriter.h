// HexTextWriter: a file that turns the bytes written to it into hexadecimal text as they come.
#pragma once
#include <utility>
#include "CFile.h"
#include "CString.h"

class HexTextWriter : public CFile {
public:
    // Takes room for the text of length bytes at once; CFileException(diskFull) when that text would
    // pass the longest string.
    explicit HexTextWriter(ULONGLONG length);

    // Appends each byte as two upper-case hexadecimal digits; CFileException(diskFull) past the
    // longest string.
    void Write(const void* buffer, UINT count) override;
    ULONGLONG GetLength() const override { return m_length; }
    void Flush() override {}

    // The text written so far; the writer is left empty.
    CString TakeText() { m_length = 0; return std::move(m_text); }

private:
    CString m_text;
    ULONGLONG m_length = 0;
};
