// HexDigits: the encoding of bytes as upper-case digit pairs, through a small buffer that stays in the cache, and
// their decoding; both many at a time where the processor has SSE2.
#include "store/HexDigits.h"
#include <cstring>
#include <emmintrin.h>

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

// Whether the SSE2 instructions may be used: always on x86_64; on i686 when the processor has them.
bool HasSse2()
{
#ifdef _WIN64
    return true;
#else
    static const bool present = IsProcessorFeaturePresent(PF_XMMI64_INSTRUCTIONS_AVAILABLE) != FALSE;
    return present;
#endif
}

// The digit values of eight UTF-16 units, with all ones in valid for each unit that is a digit. The compares
// are signed, so a unit of 0x8000 and above, being negative, is no digit either.
__attribute__((target("sse2"))) __m128i DigitValues(__m128i units, __m128i& valid)
{
    const __m128i lower = _mm_or_si128(units, _mm_set1_epi16(0x20));  // 'A'-'F' become 'a'-'f'
    const __m128i isDigit = _mm_and_si128(_mm_cmpgt_epi16(units, _mm_set1_epi16('0' - 1)),
                                          _mm_cmplt_epi16(units, _mm_set1_epi16('9' + 1)));
    const __m128i isLetter = _mm_and_si128(_mm_cmpgt_epi16(lower, _mm_set1_epi16('a' - 1)),
                                           _mm_cmplt_epi16(lower, _mm_set1_epi16('f' + 1)));
    valid = _mm_or_si128(isDigit, isLetter);
    return _mm_or_si128(_mm_and_si128(isDigit, _mm_sub_epi16(units, _mm_set1_epi16('0'))),
                        _mm_and_si128(isLetter, _mm_sub_epi16(lower, _mm_set1_epi16('a' - 10))));
}

// Decodes the pairs eight at a time, moving the text, the bytes and the count past them; stops before fewer
// than eight remain. False at a block with a character that is no digit.
__attribute__((target("sse2"))) bool DecodeBlocks(const wchar_t*& text, BYTE*& bytes, size_t& count)
{
    const __m128i weights = _mm_set_epi16(1, 16, 1, 16, 1, 16, 1, 16);  // the high digit comes first
    for (; count >= 8; count -= 8, text += 16, bytes += 8) {
        __m128i validFirst, validSecond;
        const __m128i first = DigitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text)), validFirst);
        const __m128i second = DigitValues(_mm_loadu_si128(reinterpret_cast<const __m128i*>(text + 8)), validSecond);
        if (_mm_movemask_epi8(_mm_and_si128(validFirst, validSecond)) != 0xFFFF)
            return false;
        // Each pair of units becomes high * 16 + low in 32 bits, then the eight values are packed into bytes.
        const __m128i values = _mm_packs_epi32(_mm_madd_epi16(first, weights), _mm_madd_epi16(second, weights));
        _mm_storel_epi64(reinterpret_cast<__m128i*>(bytes), _mm_packus_epi16(values, values));
    }
    return true;
}

// Encodes the bytes sixteen at a time into upper-case digit pairs, moving the bytes, the text and the count past
// them; stops before fewer than sixteen remain.
__attribute__((target("sse2"))) void EncodeBlocks(const BYTE*& bytes, wchar_t*& text, size_t& count)
{
    const __m128i nibble = _mm_set1_epi8(0x0F);
    const __m128i zero = _mm_setzero_si128();
    for (; count >= 16; count -= 16, bytes += 16, text += 32) {
        const __m128i in = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
        const __m128i high = _mm_and_si128(_mm_srli_epi16(in, 4), nibble);
        const __m128i low = _mm_and_si128(in, nibble);
        // The digits of bytes 0-7 and of bytes 8-15, each high before low; a value above 9 takes 'A' - '0' - 10
        // more.
        __m128i digits[2] = {_mm_unpacklo_epi8(high, low), _mm_unpackhi_epi8(high, low)};
        for (int half = 0; half < 2; ++half) {
            const __m128i values = digits[half];
            const __m128i letters = _mm_and_si128(_mm_cmpgt_epi8(values, _mm_set1_epi8(9)), _mm_set1_epi8('A' - '0' - 10));
            const __m128i characters = _mm_add_epi8(_mm_add_epi8(values, _mm_set1_epi8('0')), letters);
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text + 16 * half), _mm_unpacklo_epi8(characters, zero));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(text + 16 * half + 8), _mm_unpackhi_epi8(characters, zero));
        }
    }
}

// Encodes count bytes into 2 * count characters.
void EncodeHexDigits(const BYTE* bytes, size_t count, wchar_t* text)
{
    if (HasSse2())
        EncodeBlocks(bytes, text, count);
    for (size_t i = 0; i < count; ++i)
        memcpy(text + 2 * i, &kDigitPairs.pair[bytes[i]], sizeof(DWORD));
}

}  // namespace

void AppendHexDigits(CString& text, const BYTE* bytes, size_t count)
{
    wchar_t chunk[2 * kChunkBytes];
    while (count) {
        const size_t n = count < kChunkBytes ? count : kChunkBytes;
        EncodeHexDigits(bytes, n, chunk);
        text.Append(chunk, static_cast<int>(2 * n));
        bytes += n;
        count -= n;
    }
}

bool DecodeHexDigits(const wchar_t* text, BYTE* bytes, size_t count)
{
    if (HasSse2() && !DecodeBlocks(text, bytes, count))
        return false;
    // The rest one pair at a time. The marks gather bits above the byte: 0x100 for a character below 128
    // that is no digit, 128 added to one of 128 and above.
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
