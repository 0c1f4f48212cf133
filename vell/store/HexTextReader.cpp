// HexTextReader: the digit pairs decoded block by block, straight into the archive's buffer.
#include "store/HexTextReader.h"
#include <cstdint>
#include <cstring>
#include <cwchar>
#include "store/HexDigits.h"

namespace {

// The number of characters before the terminating null, as wcslen counts them: a stored list has millions
// of characters. The 64-bit runtime's wcslen takes them one at a time, so there they are taken four at a
// time, in aligned 8-byte words that never reach past the page of the null; the 32-bit one is faster
// than such a loop.
size_t TextLength(const wchar_t* text)
{
#ifdef _WIN64
    const wchar_t* at = text;
    for (; reinterpret_cast<uintptr_t>(at) % 8; ++at)
        if (!*at)
            return static_cast<size_t>(at - text);
    for (;; at += 4) {
        uint64_t word;
        memcpy(&word, at, sizeof word);
        // Non-zero exactly when one of the four 16-bit units is zero.
        if ((word - 0x0001000100010001ull) & ~word & 0x8000800080008000ull)
            break;
    }
    while (*at)
        ++at;
    return static_cast<size_t>(at - text);
#else
    return wcslen(text);
#endif
}

}  // namespace

bool HexTextReader::Attach(const wchar_t* text)
{
    m_text = nullptr;
    m_length = m_position = 0;
    if (!text)
        return false;
    const size_t characters = TextLength(text);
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
