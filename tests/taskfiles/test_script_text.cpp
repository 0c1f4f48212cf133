// Tests of the VBA literal encoding and of the text of task values.
#include <gtest/gtest.h>
#include <string>
#include "macro/ScriptText.h"

// Checks how text is encoded to stand between the quotes of a VBA string literal, and how the
// values of a task are turned into text. The encoder adds no outer quotes: it closes and reopens
// the literal only around ChrW calls, so the caller has to supply the first and last quote.
TEST(VbaStringLiteral, Cases)
{
    struct Case {
        const char* reason;
        std::wstring text;
        std::wstring expected;
    } cases[] = {
        {"empty text", L"", L""},
        {"plain path unchanged", L"C:\\Vault\\Parts", L"C:\\Vault\\Parts"},
        {"a double quote is not doubled here", L"a\"b", L"a\"b"},
        {"characters below 256 stay", L"\u00e9\u00ff", L"\u00e9\u00ff"},
        {"a wide character leaves and reopens the literal", L"a\u4e2d", L"a\" & ChrW(20013) & \""},
        {"consecutive wide characters are joined", L"\u4e2d\u6587x", L"\" & ChrW(20013) & ChrW(25991) & \"x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VbaStringLiteral(c.text), c.expected) << c.reason;
}

TEST(VbaStringLiteral, LongLinesAreContinuedAfterAJoiner)
{
    // Each wide character follows a run of 120 plain ones, and both times the break "_" falls
    // after the joiner and before ChrW. The short cases of the table stay on one line.
    const std::wstring x(120, L'x');
    const std::wstring y(120, L'y');
    const std::wstring expected = x + L"\" & _\r\nChrW(20013) & \"" + y + L"\" & _\r\nChrW(20013) & \"";
    EXPECT_EQ(VbaStringLiteral(x + L"\u4e2d" + y + L"\u4e2d"), expected);
}

TEST(VbaStringLiteral, AnAmpersandInsideTheTextNeverGetsALineBreak)
{
    // Breaking the line after the text's own " & " would cut the literal in two.
    std::wstring text;
    for (int i = 0; i < 30; ++i)
        text += L"R & D";
    // Thirty times five characters make 150, yet the only break is at the joiner the encoder wrote
    // itself.
    EXPECT_EQ(VbaStringLiteral(text + L"\u4e2d"), text + L"\" & _\r\nChrW(20013) & \"");
}

TEST(VbaStringLiteral, NoContinuationWithoutWideCharacters)
{
    // Without a wide character there is no joiner to break after, so even 300 characters stay on
    // one line.
    const std::wstring text(300, L'a');
    EXPECT_EQ(VbaStringLiteral(text), text);
}

TEST(VariantToText, EveryKind)
{
    struct Case {
        const char* reason;
        VARTYPE vt;
        double number;
        const wchar_t* expected;
    } cases[] = {
        {"I2", VT_I2, -5, L"-5"},
        {"I4", VT_I4, 42, L"42"},
        {"UI1", VT_UI1, 200, L"200"},
        {"R4 with six decimals", VT_R4, 1.5, L"1.500000"},
        {"R8 with six decimals", VT_R8, 2.25, L"2.250000"},
        {"BOOL true", VT_BOOL, -1, L"True"},
        {"BOOL false", VT_BOOL, 0, L"False"},
        {"empty", VT_EMPTY, 0, L""},
        {"null", VT_NULL, 0, L""},
    };
    for (const Case& c : cases) {
        VARIANT v;
        VariantInit(&v);
        // The type tag is set by hand and the switch fills the matching union member. None of
        // these kinds owns memory, so the loop needs no VariantClear.
        v.vt = c.vt;
        switch (c.vt) {
        case VT_I2: v.iVal = static_cast<SHORT>(c.number); break;
        case VT_I4: v.lVal = static_cast<LONG>(c.number); break;
        case VT_UI1: v.bVal = static_cast<BYTE>(c.number); break;
        case VT_R4: v.fltVal = static_cast<float>(c.number); break;
        case VT_R8: v.dblVal = c.number; break;
        case VT_BOOL: v.boolVal = c.number ? VARIANT_TRUE : VARIANT_FALSE; break;
        default: break;
        }
        EXPECT_EQ(VariantToText(v), c.expected) << c.reason;
    }

    VARIANT text;
    text.vt = VT_BSTR;
    text.bstrVal = SysAllocString(L"line");
    EXPECT_EQ(VariantToText(text), L"line");
    // The variant owns the string allocated above, and clearing it frees that string.
    VariantClear(&text);

    VARIANT date;
    date.vt = VT_DATE;
    date.date = 45356.5;  // 2024-03-05 12:00
    // Only the year is looked for, which leaves the order and separators of the date text open.
    EXPECT_NE(VariantToText(date).find(L"2024"), std::wstring::npos);
}
