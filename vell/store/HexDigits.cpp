// HexDigits: the encoding of bytes as upper-case digit pairs, through a small buffer that stays in the cache.
#include "store/HexDigits.h"
#include <cstring>

namespace {
// The two upper-case digits of each byte as one pair of UTF-16 units, the high digit first in memory.
struct DigitPairs {
    DWORD pair[256];
    constexpr DigitPairs() : pair()
    {
        const char digits[] = "0123456789ABCDEF";
        for (int b = 0; b < 256; ++b)
            pair[b] = static_cast<DWORD>(digits[b >> 4]) | static_cast<DWORD>(digits[b & 15]) << 16;
    }
};
constexpr DigitPairs kDigitPairs;

const size_t kChunkBytes = 1024;
}

void AppendHexDigits(CString& text, const BYTE* bytes, size_t count)
{
    wchar_t chunk[2 * kChunkBytes];
    while (count) {
        const size_t n = count < kChunkBytes ? count : kChunkBytes;
        for (size_t i = 0; i < n; ++i)
            memcpy(chunk + 2 * i, &kDigitPairs.pair[bytes[i]], sizeof(DWORD));
        text.Append(chunk, static_cast<int>(2 * n));
        bytes += n;
        count -= n;
    }
}
