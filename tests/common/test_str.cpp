// Str and StrComp: formatting, replacement, protected substitution, tokenising, comparison.
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "Str.h"

namespace {

TEST(Str, NullTextIsEmpty)
{
    EXPECT_STREQ(Str(nullptr).c_str(), L"");
    Str s(L"old");
    s.SetSubstituted(nullptr, Str(L"a"), Str(L"b"));
    EXPECT_STREQ(s.c_str(), L"");
}

TEST(Str, FormatTakesWideTextsAndReplacesTheWholeText)
{
    Str s(L"previous");
    s.Format(L"%s=%d [0x%08X]", L"caf\u00e9", -42, 0x80004005u);
    EXPECT_STREQ(s.c_str(), L"caf\u00e9=-42 [0x80004005]");
    s.Format(L"%s", L"");
    EXPECT_STREQ(s.c_str(), L"");
}

TEST(Str, AppendAndToCString)
{
    Str s(L"ab");
    EXPECT_STREQ(s.Append(Str(L"cd")).c_str(), L"abcd");
    EXPECT_STREQ(s.ToCString().GetString(), L"abcd");
    CString out(L"x");
    EXPECT_EQ(&s.ToCString(out), &out);
    EXPECT_STREQ(out.GetString(), L"abcd");
}

TEST(Str, Replace)
{
    struct Case {
        const char* why;
        const wchar_t* text;
        const wchar_t* find;
        const wchar_t* with;
        int count;
        const wchar_t* result;
    } cases[] = {
        {"empty find changes nothing", L"abc", L"", L"x", 0, L"abc"},
        {"null find changes nothing", L"abc", nullptr, L"x", 0, L"abc"},
        {"replacement grows, no rescan", L"aaa", L"a", L"aa", 3, L"aaaaaa"},
        {"left to right without overlap", L"aaaa", L"aa", L"b", 2, L"bb"},
        {"case-sensitive", L"aAa", L"A", L"-", 1, L"a-a"},
        {"null replacement is empty", L"a.b.c", L".", nullptr, 2, L"abc"},
        {"no occurrence", L"abc", L"z", L"y", 0, L"abc"},
    };
    for (const Case& c : cases) {
        Str s(c.text);
        EXPECT_EQ(s.Replace(c.find, c.with), c.count) << c.why;
        EXPECT_STREQ(s.c_str(), c.result) << c.why;
    }
}

TEST(Str, ReplaceProtected)
{
    struct Case {
        const char* why;
        const wchar_t* text;
        const wchar_t* find;
        const wchar_t* with;
        const wchar_t* guard;
        const wchar_t* result;
    } cases[] = {
        {"marker beside a doubled percent", L"50%% of %1", L"%1", L"x", L"%%", L"50%% of x"},
        {"escaped marker stays", L"%%1", L"%1", L"x", L"%%", L"%%1"},
        {"no protected text: plain replace", L"a %1 b %1", L"%1", L"x", L"%%", L"a x b x"},
        {"text holding the parking token survives", L"\n0\n%%%1", L"%1", L"y", L"%%", L"\n0\n%%y"},
        {"replacement bringing the protected text", L"%% %1", L"%1", L"%", L"%%", L"%% %"},
        {"replacement meeting a neighbour", L"%1%%", L"%1", L"a%", L"%%", L"a%%%"},
        {"replacement holding a token form", L"%% %1", L"%1", L"\n0\n", L"%%", L"%% \n0\n"},
        {"three percents then marker", L"%%%1", L"%1", L"z", L"%%", L"%%z"},
    };
    for (const Case& c : cases) {
        Str s(c.text);
        s.ReplaceProtected(c.find, c.with, c.guard);
        EXPECT_STREQ(s.c_str(), c.result) << c.why;
    }
}

TEST(Str, SetSubstitutedRunsEachMarkerOnThePreviousResult)
{
    Str s;
    s.SetSubstituted(L"%1 and %2 (%%2)", Str(L"one %2"), Str(L"two"));
    EXPECT_STREQ(s.c_str(), L"one two and two (%%2)");
    s.SetSubstituted(L"%3-%2-%1", Str(L"a"), Str(L"b"), Str(L"c"));
    EXPECT_STREQ(s.c_str(), L"c-b-a");
}

std::vector<std::wstring> Tokens(const wchar_t* text, const wchar_t* delimiters, bool keepEmpty)
{
    Str s(text);
    std::vector<std::wstring> tokens;
    Str::TokenCursor cursor;
    while (!cursor.AtEnd() && tokens.size() < 20)
        tokens.push_back(s.Tokenize(cursor, delimiters, keepEmpty).c_str());
    return tokens;
}

TEST(Str, Tokenize)
{
    using V = std::vector<std::wstring>;
    struct Case {
        const char* why;
        const wchar_t* text;
        bool keepEmpty;
        V tokens;
    } cases[] = {
        {"empty inner token kept", L"a,,b", true, V{L"a", L"", L"b"}},
        {"empty inner token skipped", L"a,,b", false, V{L"a", L"b"}},
        {"trailing delimiter kept", L"a,b,", true, V{L"a", L"b", L""}},
        {"trailing delimiter skipped", L"a,b,", false, V{L"a", L"b"}},
        {"leading delimiter, keep", L",a", true, V{L"", L"a"}},
        {"leading delimiter, skip", L",a", false, V{L"", L"a"}},
        {"empty text, keep", L"", true, V{L""}},
        {"empty text, skip", L"", false, V{L""}},
        {"several delimiters", L"a;b c", false, V{L"a", L"b", L"c"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Tokens(c.text, L",; ", c.keepEmpty), c.tokens) << c.why;
}

TEST(Str, CompareNoCase)
{
    EXPECT_EQ(Str(L"abc").CompareNoCase(Str(L"ABC")), 0);
    EXPECT_EQ(Str(L"\u00e9t\u00e9").CompareNoCase(Str(L"\u00c9T\u00c9")), 0);
    EXPECT_LT(Str(L"abc").CompareNoCase(Str(L"abd")), 0);
    EXPECT_GT(Str(L"b").CompareNoCase(Str(L"A")), 0);
}

TEST(StrComp, Layouts)
{
    struct Case {
        const char* why;
        Str value;
        const wchar_t* result;
    } cases[] = {
        {"zero-filled", StrComp(5, 3, true), L"005"},
        {"blank-filled", StrComp(5, 3, false), L"  5"},
        {"wider number is not cut", StrComp(1234, 2, true), L"1234"},
        {"no width", StrComp(5, 0, true), L"5"},
        {"negative width", StrComp(-7, -1, false), L"-7"},
        {"text right-aligned", StrComp(L"ab", 5), L"   ab"},
        {"longer text is not cut", StrComp(L"abcdef", 3), L"abcdef"},
        {"text without width", StrComp(L"ab", 0), L"ab"},
        {"null text", StrComp(nullptr, 2), L"  "},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.value.c_str(), c.result) << c.why;
}

TEST(StrComp, DestroyedThroughStr)
{
    Str* s = new StrComp(7, 2, true);
    EXPECT_STREQ(s->c_str(), L"07");
    delete s;
}

} // namespace
