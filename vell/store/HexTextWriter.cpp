// HexTextWriter: the length bound and the encoding of each block the archive writes.
#include "store/HexTextWriter.h"
#include "store/HexDigits.h"

namespace {
// The most bytes whose text a string holds.
const ULONGLONG kMaxBytes = 0x3FFFFFFF;
}

HexTextWriter::HexTextWriter(ULONGLONG length)
{
    if (length > kMaxBytes)
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    m_text.Preallocate(static_cast<int>(2 * length));
}

void HexTextWriter::Write(const void* buffer, UINT count)
{
    if (m_length + count > kMaxBytes)
        throw CFileException(CFileException::diskFull, 0, m_strFileName);
    AppendHexDigits(m_text, static_cast<const BYTE*>(buffer), count);
    m_length += count;
}
