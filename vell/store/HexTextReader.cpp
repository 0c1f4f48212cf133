// HexTextReader: the digit pairs decoded block by block, straight into the archive's buffer.
#include "store/HexTextReader.h"
#include <cwchar>
#include "store/HexDigits.h"

bool HexTextReader::Attach(const wchar_t* text)
{
    m_text = nullptr;
    m_length = m_position = 0;
    if (!text)
        return false;
    const size_t characters = wcslen(text);
    if (characters % 2)
        return false;
    m_text = text;
    m_length = characters / 2;
    return true;
}

UINT HexTextReader::Read(void* buffer, UINT count)
{
    const ULONGLONG available = m_length - m_position;
    const UINT n = count < available ? count : static_cast<UINT>(available);
    BYTE* out = static_cast<BYTE*>(buffer);
    const wchar_t* in = m_text + 2 * m_position;
    for (UINT i = 0; i < n; ++i) {
        // Only digits: a general number conversion would also take signs and blanks.
        const int high = HexDigit(in[2 * i]);
        const int low = HexDigit(in[2 * i + 1]);
        if ((high | low) < 0)
            throw CFileException(CFileException::invalidFile, 0, m_strFileName);
        out[i] = static_cast<BYTE>(high << 4 | low);
    }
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
