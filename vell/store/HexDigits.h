// HexDigits: the digit tables of the hexadecimal text of an archive, its encoding into a text and its decoding.
#pragma once
#include <windows.h>
#include "CString.h"

// The value of each hexadecimal digit below 128, -1 for every other character there: one look-up
// per digit instead of three range tests.
struct HexDigitValues {
    signed char value[128];
    constexpr HexDigitValues() : value()
    {
        for (int c = 0; c < 128; ++c)
            value[c] = c >= '0' && c <= '9' ? c - '0' : c >= 'A' && c <= 'F' ? c - 'A' + 10 : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
    }
};
inline constexpr HexDigitValues kHexDigitValues;

// The value of a hexadecimal digit, -1 for any other character.
inline int HexDigit(wchar_t c)
{
    return c < 128 ? kHexDigitValues.value[c] : -1;
}

// Appends each byte as two upper-case hexadecimal digits, in order. The text should have room for them
// (CString::Preallocate): it is filled once, without first being cleared.
void AppendHexDigits(CString& text, const BYTE* bytes, size_t count);

// Decodes count pairs of hexadecimal digits (either case) into bytes: false when a character is no digit,
// in which case the bytes hold no meaning.
bool DecodeHexDigits(const wchar_t* text, BYTE* bytes, size_t count);
