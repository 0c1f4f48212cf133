// The platform's serialisation archive: buffered little-endian integers and length-prefixed strings over a CFile.
#pragma once
#include <memory>
#include <windows.h>
#include "CException.h"
#include "CFile.h"
#include "CString.h"

class CArchive {
public:
    enum Mode : UINT { store = 0, load = 1, bNoFlushOnDelete = 2 };

    // The archive borrows the file; it buffers bufferSize bytes at a time.
    CArchive(CFile* file, UINT mode, int bufferSize = 4096);
    CArchive(const CArchive&) = delete;
    CArchive& operator=(const CArchive&) = delete;
    // Discards what a storing archive has not written yet: close the archive to keep it.
    ~CArchive() = default;

    bool IsLoading() const { return (m_nMode & load) != 0; }
    bool IsStoring() const { return (m_nMode & load) == 0; }
    CFile* GetFile() const { return m_pFile; }

    // Copies up to count bytes; returns the number copied (less only at the end of the data).
    UINT Read(void* buffer, UINT count);
    // Appends count bytes.
    void Write(const void* buffer, UINT count);
    // Writes the buffered bytes to the file (storing) and flushes the file.
    void Flush();
    // Flushes a storing archive and detaches from the file; the file stays open.
    void Close();
    // Detaches from the file without writing what is buffered.
    void Abort();

    // The version of the object about to be read, set by whoever reads the object's record; the object's
    // Serialize takes it once: GetObjectSchema gives it and forgets it, and gives (UINT)-1 when none is set.
    void SetObjectSchema(UINT schema) { m_nObjectSchema = schema; }
    UINT GetObjectSchema()
    {
        const UINT schema = m_nObjectSchema;
        m_nObjectSchema = static_cast<UINT>(-1);
        return schema;
    }

    // Bytes that a loading archive can still read: the buffered ones and the rest of the file.
    ULONGLONG GetBytesLeft() const;

    CArchive& operator<<(BYTE value) { WriteLittleEndian(value, 1); return *this; }
    CArchive& operator<<(WORD value) { WriteLittleEndian(value, 2); return *this; }
    CArchive& operator<<(LONG value) { WriteLittleEndian(static_cast<DWORD>(value), 4); return *this; }
    CArchive& operator<<(DWORD value) { WriteLittleEndian(value, 4); return *this; }
    CArchive& operator<<(int value) { return *this << static_cast<LONG>(value); }
    // The UTF-16 form: the tag FF FE FF, the length in code units, the code units.
    CArchive& operator<<(const CString& text);

    // Each raises CArchiveException(endOfFile) when the data ends first.
    CArchive& operator>>(BYTE& value) { value = static_cast<BYTE>(ReadLittleEndian(1)); return *this; }
    CArchive& operator>>(WORD& value) { value = static_cast<WORD>(ReadLittleEndian(2)); return *this; }
    CArchive& operator>>(LONG& value) { value = static_cast<LONG>(static_cast<DWORD>(ReadLittleEndian(4))); return *this; }
    CArchive& operator>>(DWORD& value) { value = static_cast<DWORD>(ReadLittleEndian(4)); return *this; }
    CArchive& operator>>(int& value) { value = static_cast<LONG>(static_cast<DWORD>(ReadLittleEndian(4))); return *this; }
    // Reads the UTF-16 form or the untagged form of ANSI characters. A length beyond the bytes
    // left is an archive exception of cause endOfFile, raised before anything is allocated.
    CArchive& operator>>(CString& text);

private:
    void RequireLoading() const;
    void RequireStoring() const;
    void ReadExactly(BYTE* out, UINT count);
    // An integer of size bytes, least significant first: straight into or out of the buffer when it
    // has room, else through Write and Read.
    void WriteLittleEndian(ULONGLONG value, UINT size)
    {
        if (IsStoring() && m_nBufSize - m_cur >= size) {
            for (UINT i = 0; i < size; ++i)
                m_buffer[m_cur + i] = static_cast<BYTE>(value >> (8 * i));
            m_cur += size;
        } else {
            WriteLittleEndianSlowly(value, size);
        }
    }
    ULONGLONG ReadLittleEndian(UINT size)
    {
        if (!IsLoading() || m_max - m_cur < size)
            return ReadLittleEndianSlowly(size);
        ULONGLONG value = 0;
        for (UINT i = 0; i < size; ++i)
            value |= static_cast<ULONGLONG>(m_buffer[m_cur + i]) << (8 * i);
        m_cur += size;
        return value;
    }
    void WriteLittleEndianSlowly(ULONGLONG value, UINT size);
    ULONGLONG ReadLittleEndianSlowly(UINT size);
    [[noreturn]] void ThrowArchive(int cause) const;

    CFile* m_pFile;
    UINT m_nMode;
    UINT m_nBufSize;
    std::unique_ptr<BYTE[]> m_buffer;
    UINT m_cur = 0;  // next byte to read, or next free byte when storing
    UINT m_max = 0;  // end of the buffered bytes when loading
    UINT m_nObjectSchema = static_cast<UINT>(-1);
};
