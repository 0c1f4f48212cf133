// HexStringFile: the in-memory file through which the action archive becomes hexadecimal text and back.
#pragma once
#include <memory>
#include "CFile.h"
#include "CString.h"

class HexStringFile : public CFile {
public:
    HexStringFile() = default;

    // Replaces the contents with the bytes of a text of hexadecimal digit pairs; the position
    // goes to 0. False for a null text, an odd number of characters, a character that is not
    // a hexadecimal digit, or when memory runs out.
    bool FromHexString(const wchar_t* text);
    // The contents, each byte as two upper-case hexadecimal digits, in order; CFileException(diskFull)
    // when the text would pass the longest string.
    CString ToHexString() const;

    BOOL Open(const wchar_t* fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    // Raises CFileException(diskFull) when the buffer cannot grow.
    void Write(const void* buffer, UINT count) override;
    // The new position must lie from 0 to one less than the length, else CFileException(badSeek).
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override { return m_position; }
    ULONGLONG GetLength() const override { return m_length; }
    void SetLength(ULONGLONG length) override;
    void SetFilePath(const wchar_t* path) override;
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    // A new file with a copy of the bytes, length, position, capacity, flags and name.
    std::unique_ptr<HexStringFile> Duplicate() const;

private:
    // Grows the buffer to the new capacity, keeping the bytes; false when memory runs out.
    bool Grow(UINT capacity);

    UINT m_openFlags = 0;
    std::unique_ptr<BYTE[]> m_buffer;
    UINT m_length = 0;
    UINT m_position = 0;
    UINT m_capacity = 0;
};
