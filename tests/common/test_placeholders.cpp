// FillPlaceholders: a text from a string file is filled, never read as a printf format.
#include <gtest/gtest.h>
#include <string>
#include "Placeholders.h"

TEST(FillPlaceholders, FillsInOrderAndReadsNothingElse)
{
    const struct {
        const wchar_t* format;
        std::initializer_list<std::wstring> values;
        const wchar_t* expected;
        const char* reason;
    } cases[] = {
        {L"File %s, error %d.", {L"a.txt", L"5"}, L"File a.txt, error 5.", "both kinds in order"},
        {L"%d then %s", {L"first", L"second"}, L"first then second", "the order of the values, not of the kinds"},
        {L"%s %s %s", {L"one"}, L"one  ", "placeholders beyond the values get nothing"},
        {L"only text", {L"unused"}, L"only text", "values beyond the placeholders are left out"},
        {L"%n %x %08X %", {L"v"}, L"%n %x %08X %", "other conversions and a last % stay as they are"},
        {L"100%% of %s", {L"%s%d"}, L"100% of %s%d", "%% is one percent sign; a value is never a format"},
        {L"", {L"v"}, L"", "the empty text"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillPlaceholders(c.format, c.values), c.expected) << c.reason;
    EXPECT_EQ(FillPlaceholders(nullptr, {L"v"}), L"") << "no text";
}
