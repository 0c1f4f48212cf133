// HexTextReader: the digit pairs decoded block by block, straight into the archive's buffer.
#include "store/HexTextReader.h"
#include "store/HexDigits.h"

bool HexTextReader::Attach(const wchar_t* text, size_t characters)
{
    m_text = nullptr;
    m_length = m_position = 0;
    if (!text || characters % 2)
        return false;
    m_text = text;
    m_length = characters / 2;
    return true;
}

UINT HexTextReader::Read(void* buffer, UINT count)
{
    const ULONGLONG available = m_length - m_position;
    const UINT n = count < available ? count : static_cast<UINT>(available);
    // Only digits: a general number conversion would also take signs and blanks.
    if (!DecodeHexDigits(m_text + 2 * m_position, static_cast<BYTE*>(buffer), n))
        throw CFileException(CFileException::invalidFile, 0, m_strFileName);
    m_position += n;
    return n;
}

bool HexTextReader::RestIsValid() const
{
    for (ULONGLONG i = 2 * m_position; i < 2 * m_length; ++i)
        if (HexDigit(m_text[i]) < 0)
            return false;
    return true;
}
