// HexDigits: the encoding of bytes as upper-case digit pairs, through a small buffer that stays in the cache, and
// their decoding without a test per character.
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

// Each character's digit value in the high half of a byte and in the low half, 0x100 for a character below
// 128 that is no digit: a pair decodes to high | low without a test.
struct DigitHalves {
    unsigned high[128];
    unsigned low[128];
    constexpr DigitHalves() : high(), low()
    {
        for (int c = 0; c < 128; ++c) {
            const int value = kHexDigitValues.value[c];
            high[c] = value < 0 ? 0x100 : static_cast<unsigned>(value) << 4;
            low[c] = value < 0 ? 0x100 : static_cast<unsigned>(value);
        }
    }
};
constexpr DigitHalves kDigitHalves;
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

bool DecodeHexDigits(const wchar_t* text, BYTE* bytes, size_t count)
{
    // The marks gather bits above the byte: 0x100 for a character below 128 that is no digit, 128 added
    // to one of 128 and above. One gatherer, and a function the caller does not inline, so that on i686
    // the loop keeps everything in registers.
    unsigned marks = 0;
    for (const BYTE* const end = bytes + count; bytes != end; ++bytes, text += 2) {
        const unsigned high = text[0];
        const unsigned low = text[1];
        const unsigned pair = kDigitHalves.high[high & 127] | kDigitHalves.low[low & 127];
        marks |= pair | ((high | low) + 128);
        *bytes = static_cast<BYTE>(pair);
    }
    return marks <= 0xFF;
}
