// The platform's serialisation archive: the buffering, the integer forms and the two string forms.
#include "CArchive.h"
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace {
const BYTE kByteEscape = 0xFF;
const WORD kUnicodeTag = 0xFFFE;
const WORD kWordEscape = 0xFFFF;
const DWORD kDwordEscape = 0xFFFFFFFF;
static_assert(sizeof(wchar_t) == 2, "wide characters are UTF-16 code units");
}

CArchive::CArchive(CFile* file, UINT mode, int bufferSize)
    : m_pFile(file), m_nMode(mode), m_nBufSize(bufferSize > 0 ? static_cast<UINT>(bufferSize) : 4096),
      m_buffer(new BYTE[m_nBufSize])
{
}

void CArchive::ThrowArchive(int cause) const
{
    throw CArchiveException(cause, m_pFile ? m_pFile->GetFilePath() : CString());
}

void CArchive::RequireLoading() const
{
    if (!IsLoading())
        ThrowArchive(CArchiveException::writeOnly);
}

void CArchive::RequireStoring() const
{
    if (!IsStoring())
        ThrowArchive(CArchiveException::readOnly);
}

UINT CArchive::Read(void* buffer, UINT count)
{
    RequireLoading();
    BYTE* out = static_cast<BYTE*>(buffer);
    UINT done = 0;
    while (done < count) {
        if (m_cur == m_max) {
            m_cur = 0;
            m_max = m_pFile->Read(m_buffer.get(), m_nBufSize);
            if (m_max == 0)
                break;
        }
        const UINT chunk = std::min(count - done, m_max - m_cur);
        memcpy(out + done, m_buffer.get() + m_cur, chunk);
        m_cur += chunk;
        done += chunk;
    }
    return done;
}

void CArchive::Write(const void* buffer, UINT count)
{
    RequireStoring();
    const BYTE* in = static_cast<const BYTE*>(buffer);
    while (count) {
        if (m_cur == m_nBufSize) {
            m_pFile->Write(m_buffer.get(), m_cur);
            m_cur = 0;
        }
        const UINT chunk = std::min(count, m_nBufSize - m_cur);
        memcpy(m_buffer.get() + m_cur, in, chunk);
        m_cur += chunk;
        in += chunk;
        count -= chunk;
    }
}

void CArchive::Flush()
{
    if (IsStoring() && m_pFile) {
        if (m_cur)
            m_pFile->Write(m_buffer.get(), m_cur);
        m_cur = 0;
        m_pFile->Flush();
    }
}

void CArchive::Close()
{
    Flush();
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_cur = m_max = 0;
    m_pFile = nullptr;
}

ULONGLONG CArchive::GetBytesLeft() const
{
    if (!IsLoading() || !m_pFile)
        return 0;
    const ULONGLONG length = m_pFile->GetLength();
    const ULONGLONG position = m_pFile->GetPosition();
    return (m_max - m_cur) + (length > position ? length - position : 0);
}

void CArchive::ReadExactly(BYTE* out, UINT count)
{
    if (Read(out, count) != count)
        ThrowArchive(CArchiveException::endOfFile);
}

void CArchive::WriteLittleEndianSlowly(ULONGLONG value, UINT size)
{
    BYTE bytes[8];
    for (UINT i = 0; i < size; ++i)
        bytes[i] = static_cast<BYTE>(value >> (8 * i));
    Write(bytes, size);
}

ULONGLONG CArchive::ReadLittleEndianSlowly(UINT size)
{
    BYTE bytes[8];
    ReadExactly(bytes, size);
    ULONGLONG value = 0;
    for (UINT i = 0; i < size; ++i)
        value |= static_cast<ULONGLONG>(bytes[i]) << (8 * i);
    return value;
}

CArchive& CArchive::operator<<(const CString& text)
{
    RequireStoring();
    const DWORD length = static_cast<DWORD>(text.GetLength());
    if (length < kByteEscape) {
        // The common form: the tag and the one-byte length, as one little-endian word.
        *this << static_cast<DWORD>(kByteEscape | kUnicodeTag << 8 | length << 24);
    } else {
        *this << kByteEscape << kUnicodeTag << kByteEscape;
        if (length < kUnicodeTag) {
            *this << static_cast<WORD>(length);
        } else {
            *this << kWordEscape << length;
        }
    }
    // Both architectures hold wide characters as little-endian UTF-16 code units.
    Write(text.GetString(), length * sizeof(wchar_t));
    return *this;
}

CArchive& CArchive::operator>>(CString& text)
{
    RequireLoading();
    // The length steps; a 2-byte 0xFFFE where a 2-byte length would stand is the UTF-16 tag,
    // recognised once, after which the length starts again from its first byte.
    bool wide = false;
    ULONGLONG length = 0;
    for (;;) {
        BYTE byteLength;
        *this >> byteLength;
        if (byteLength < kByteEscape) {
            length = byteLength;
            break;
        }
        WORD wordLength;
        *this >> wordLength;
        if (wordLength == kUnicodeTag && !wide) {
            wide = true;
            continue;
        }
        if (wordLength < kWordEscape) {
            length = wordLength;
            break;
        }
        DWORD dwordLength;
        *this >> dwordLength;
        length = dwordLength < kDwordEscape ? dwordLength : ReadLittleEndian(8);
        break;
    }
    const UINT unitSize = wide ? 2 : 1;
    // A string within the buffered bytes is within the data: the file's length and position are asked
    // only for a longer one.
    if (length > (m_max - m_cur) / unitSize && (length > GetBytesLeft() / unitSize || length > 0x7FFFFFFF / sizeof(wchar_t)))
        ThrowArchive(CArchiveException::endOfFile);
    const UINT count = static_cast<UINT>(length);
    // Read into a string of its own: a read that fails leaves the text as it was.
    CString read;
    if (wide) {
        ReadExactly(reinterpret_cast<BYTE*>(read.GetBufferSetLength(static_cast<int>(count))), count * sizeof(wchar_t));
    } else if (count) {
        std::string bytes(count, '\0');
        ReadExactly(reinterpret_cast<BYTE*>(&bytes[0]), count);
        const int needed = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(count), nullptr, 0);
        if (needed > 0)
            MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(count), read.GetBufferSetLength(needed), needed);
    }
    text = std::move(read);
    return *this;
}
