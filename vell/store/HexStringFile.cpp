// HexStringFile: the growing byte buffer, its hexadecimal text and the file operations over it.
#include "store/HexStringFile.h"
#include "store/HexDigits.h"
#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <cwchar>
#include <string>

namespace {
const UINT kGrowStep = 1024;
}

bool HexStringFile::Grow(UINT capacity)
{
    std::unique_ptr<BYTE[]> grown(new (std::nothrow) BYTE[capacity]);
    if (!grown)
        return false;
    if (m_length)
        memcpy(grown.get(), m_buffer.get(), m_length);
    m_buffer = std::move(grown);
    m_capacity = capacity;
    return true;
}

bool HexStringFile::FromHexString(const wchar_t* text)
{
    if (!text)
        return false;
    m_buffer.reset();
    m_length = m_position = m_capacity = 0;
    // The buffer grows in steps of 1024 bytes, all taken at once: growing step by step would copy
    // the bytes decoded so far once per step.
    const size_t pairs = (wcslen(text) + 1) / 2;
    if (pairs > UINT_MAX - kGrowStep || (pairs && !Grow(static_cast<UINT>((pairs + kGrowStep - 1) / kGrowStep * kGrowStep))))
        return false;
    BYTE* out = m_buffer.get();
    UINT decoded = 0;
    bool valid = true;
    for (size_t i = 0; text[i]; i += 2) {
        // Only digits: a general number conversion would also take signs and blanks. The null
        // after an odd count is no digit either.
        const int high = HexDigit(text[i]);
        const int low = HexDigit(text[i + 1]);
        if (high < 0 || low < 0) {
            valid = false;
            break;
        }
        out[decoded++] = static_cast<BYTE>(high * 16 + low);
    }
    m_length = decoded;
    m_position = valid ? 0 : decoded;
    return valid;
}

CString HexStringFile::ToHexString() const
{
    CString text;
    if (m_length > 0x3FFFFFFF)
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    text.Preallocate(static_cast<int>(m_length * 2));
    AppendHexDigits(text, m_buffer.get(), m_length);
    return text;
}

BOOL HexStringFile::Open(const wchar_t* fileName, UINT openFlags, CFileException*)
{
    m_strFileName = fileName;
    m_openFlags = openFlags;
    return TRUE;
}

UINT HexStringFile::Read(void* buffer, UINT count)
{
    const UINT available = m_position < m_length ? m_length - m_position : 0;
    const UINT copied = count < available ? count : available;
    if (copied)
        memcpy(buffer, m_buffer.get() + m_position, copied);
    m_position += copied;
    return copied;
}

void HexStringFile::Write(const void* buffer, UINT count)
{
    if (!count)
        return;
    if (count > UINT_MAX - m_position)
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    if (m_position + count > m_capacity) {
        // At least count + 1024 more; at least doubled, so that a long archive is copied a few
        // times rather than once per buffer written.
        const ULONGLONG capacity = static_cast<ULONGLONG>(m_capacity) + std::max<ULONGLONG>(m_capacity, count + kGrowStep);
        if (capacity > UINT_MAX || !Grow(static_cast<UINT>(capacity)))
            throw CFileException(CFileException::diskFull, 0, m_strFileName);
    }
    memcpy(m_buffer.get() + m_position, buffer, count);
    m_position += count;
    if (m_position > m_length)
        m_length = m_position;
}

ULONGLONG HexStringFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base;
    switch (from) {
    case begin: base = 0; break;
    case current: base = m_position; break;
    case end: base = m_length; break;
    default: throw CFileException(CFileException::badSeek, 0, m_strFileName);
    }
    const LONGLONG position = base + offset;
    if (position < 0 || position >= static_cast<LONGLONG>(m_length))
        throw CFileException(CFileException::badSeek, 0, m_strFileName);
    m_position = static_cast<UINT>(position);
    return m_position;
}

void HexStringFile::SetLength(ULONGLONG length)
{
    if (length > UINT_MAX)
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    const UINT newLength = static_cast<UINT>(length);
    if (newLength > m_capacity && !Grow(newLength))
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    // Bytes that a longer length brings in read as zeros, never as stale buffer contents.
    if (newLength > m_length)
        memset(m_buffer.get() + m_length, 0, newLength - m_length);
    m_length = newLength;
}

void HexStringFile::SetFilePath(const wchar_t* path)
{
    if (!path)
        throw CInvalidArgException();
    m_strFileName = path;
}

std::unique_ptr<HexStringFile> HexStringFile::Duplicate() const
{
    std::unique_ptr<HexStringFile> copy(new HexStringFile);
    if (m_capacity) {
        copy->m_buffer.reset(new BYTE[m_capacity]);
        if (m_length)
            memcpy(copy->m_buffer.get(), m_buffer.get(), m_length);
    }
    copy->m_length = m_length;
    copy->m_position = m_position;
    copy->m_capacity = m_capacity;
    copy->m_openFlags = m_openFlags;
    copy->m_strFileName = m_strFileName;
    return copy;
}
