// Tests of the vault date styles and of the used-variable collection of output path templates.
#include <gtest/gtest.h>
#include <windows.h>
#include <oleauto.h>
#include "run/UsedVariables.h"
#include "macro/VaultDate.h"

namespace {

// Checks FormatVaultDate against a table of styles and modes and then on its edge cases, and
// checks how names are picked out of path templates and joined for display. Dates enter as OLE
// automation doubles that MakeDate builds from calendar fields, so each expected text can be
// traced back to a known day and hour. The text and the list of used names are passed in by the
// caller, and several tests fill them beforehand to show what a call keeps. The tests share no
// state and can run in any order.
double MakeDate(WORD year, WORD month, WORD day, WORD hour, WORD minute, WORD second)
{
    SYSTEMTIME st{};
    st.wYear = year;
    st.wMonth = month;
    st.wDay = day;
    st.wHour = hour;
    st.wMinute = minute;
    st.wSecond = second;
    double date = 0;
    // EXPECT is used because the ASSERT macros return without a value, which does not compile in a
    // function returning double. After a failed conversion the caller goes on with whatever date
    // holds.
    EXPECT_TRUE(SystemTimeToVariantTime(&st, &date));
    return date;
}

struct DateCase {
    const char* reason;
    unsigned style;
    int mode;
    const wchar_t* expected;
};

}  // namespace

TEST(FormatVaultDate, EveryStyleOnAnAfternoon)
{
    // Day and month differ, so a swapped order shows (03/05 against 05/03), and both have one
    // digit, so the zero padding shows. The hour 14 separates the clocks: 14 - 12 gives 02 PM in
    // style 0, while style 113 keeps 14.
    const double date = MakeDate(2024, 3, 5, 14, 7, 9);
    const DateCase cases[] = {
        {"style 0 date only has no time", 0, VaultDateOnly, L"Mar 05 2024"},
        {"style 0 with time folds the hour to twelve", 0, VaultDateWithSeconds, L"Mar 05 2024 02:07 PM"},
        {"style 100 is style 0", 100, VaultDateWithMinutes, L"Mar 05 2024 02:07 PM"},
        {"1 MM/DD/YY", 1, VaultDateOnly, L"03/05/24"},
        {"2 YY.MM.DD", 2, VaultDateOnly, L"24.03.05"},
        {"3 DD/MM/YY", 3, VaultDateOnly, L"05/03/24"},
        {"4 DD.MM.YY", 4, VaultDateOnly, L"05.03.24"},
        {"5 DD-MM-YY", 5, VaultDateOnly, L"05-03-24"},
        {"6 DD Mon YY", 6, VaultDateOnly, L"05 Mar 24"},
        {"7 Mon DD, YY", 7, VaultDateOnly, L"Mar 05, 24"},
        {"10 MM-DD-YY", 10, VaultDateOnly, L"03-05-24"},
        {"11 YY/MM/DD", 11, VaultDateOnly, L"24/03/05"},
        {"12 YYMMDD", 12, VaultDateOnly, L"240305"},
        {"101 MM/DD/YYYY", 101, VaultDateOnly, L"03/05/2024"},
        {"102 YYYY.MM.DD", 102, VaultDateOnly, L"2024.03.05"},
        {"103 DD/MM/YYYY", 103, VaultDateOnly, L"05/03/2024"},
        {"104 DD.MM.YYYY", 104, VaultDateOnly, L"05.03.2024"},
        {"105 DD-MM-YYYY", 105, VaultDateOnly, L"05-03-2024"},
        {"106 DD Mon YYYY", 106, VaultDateOnly, L"05 Mar 2024"},
        {"107 Mon DD, YYYY", 107, VaultDateOnly, L"Mar 05, 2024"},
        {"109 with time has seconds and milliseconds", 109, VaultDateWithSeconds, L"Mar 05 2024 02:07:09:000 PM"},
        {"109 date only", 109, VaultDateOnly, L"Mar 05 2024"},
        {"110 MM-DD-YYYY", 110, VaultDateOnly, L"03-05-2024"},
        {"111 YYYY/MM/DD", 111, VaultDateOnly, L"2024/03/05"},
        {"112 YYYYMMDD", 112, VaultDateOnly, L"20240305"},
        {"113 with time has the full month and a 24-hour clock", 113, VaultDateWithSeconds,
         L"05 March 2024 14:07:09:000"},
        {"113 date only", 113, VaultDateOnly, L"05 March 2024"},
        {"120 YYYY-MM-DD", 120, VaultDateOnly, L"2024-03-05"},
        {"121 with time", 121, VaultDateWithSeconds, L"2024-03-05 14:07:09.000"},
        {"121 date only", 121, VaultDateOnly, L"2024-03-05"},
        {"unknown styles keep the time even for date only", 999, VaultDateOnly, L"05 March 2024 14:07:09:000"},
        {"mode 1 appends seconds to a style without time", 103, VaultDateWithSeconds, L"05/03/2024 14:07:09"},
        {"mode 3 appends minutes to a style without time", 103, VaultDateWithMinutes, L"05/03/2024 14:07"},
    };
    for (const DateCase& c : cases) {
        // A new text for each case keeps the result of one style from satisfying the comparison of
        // the next.
        std::wstring text;
        EXPECT_TRUE(FormatVaultDate(text, date, c.style, c.mode)) << c.reason;
        EXPECT_EQ(text, c.expected) << c.reason;
    }
}

TEST(FormatVaultDate, NoonAndMidnightCountAsMorning)
{
    std::wstring text;
    FormatVaultDate(text, MakeDate(2024, 1, 2, 12, 0, 0), 0, VaultDateWithSeconds);
    EXPECT_EQ(text, L"Jan 02 2024 12:00 AM");
    // Hour 0 is written as 00 and not turned into 12, while 23 below becomes 23 - 12 = 11 with PM.
    FormatVaultDate(text, MakeDate(2024, 1, 2, 0, 30, 0), 0, VaultDateWithSeconds);
    EXPECT_EQ(text, L"Jan 02 2024 00:30 AM");
    FormatVaultDate(text, MakeDate(2024, 12, 31, 23, 59, 0), 0, VaultDateWithSeconds);
    EXPECT_EQ(text, L"Dec 31 2024 11:59 PM");
}

TEST(FormatVaultDate, ADateWithoutCalendarFieldsGivesMinusOne)
{
    std::wstring text;
    // Three million days after the end of 1899 is roughly the year 10113. The call still returns
    // true; each field is -1, which fills two places as "-1" and the four places of the year as
    // "-001".
    EXPECT_TRUE(FormatVaultDate(text, 3.0e6, 103, VaultDateOnly)) << "a date past the year 9999";
    EXPECT_EQ(text, L"-1/-1/-001");
    EXPECT_TRUE(FormatVaultDate(text, 3.0e6, 106, VaultDateOnly));
    // Month -1 yields an empty name, so the spaces on both sides of it meet.
    EXPECT_EQ(text, L"-1  -001") << "no month name";
}

TEST(FormatVaultDate, ZeroDateWritesNothing)
{
    // The text is filled beforehand so that an untouched text can be told from an emptied one.
    std::wstring text = L"kept";
    EXPECT_FALSE(FormatVaultDate(text, 0.0, 103, VaultDateOnly));
    EXPECT_EQ(text, L"kept");
}

TEST(UsedVariables, CollectedInVaultOrderOnce)
{
    const std::vector<std::wstring> all = {L"Project", L"Number", L"Rev", L"project"};
    std::vector<std::wstring> used;
    // Rev stands before Project in the first template, yet Project comes first in the result: the
    // order follows the list of all names, not the position in the templates.
    CollectUsedVariables(L"%Rev%\\%Project%_<Filename>", L"<Path>\\%Project%", all, used);
    // Project is named in both templates and stored once; "project" differs in case and is not named.
    EXPECT_EQ(used, (std::vector<std::wstring>{L"Project", L"Rev"}));

    // A name already collected is not added again.
    CollectUsedVariables(L"%Number%", L"%Rev%", all, used);
    // The order of all names holds within one call only. Number is appended after Rev although the
    // list has it before Rev, because Rev was already there from the first call.
    EXPECT_EQ(used, (std::vector<std::wstring>{L"Project", L"Rev", L"Number"}));
}

TEST(UsedVariables, MarkerNeedsBothPercentSigns)
{
    std::vector<std::wstring> used;
    // The text contains "%Project" and "Project%" but nowhere "%Project%", so neither half counts
    // as a marker.
    CollectUsedVariables(L"%Project_Project%", L"", {L"Project"}, used);
    EXPECT_TRUE(used.empty());
}

TEST(UsedVariables, JoinedWithCommas)
{
    EXPECT_EQ(JoinUsedVariables({}), L"");
    EXPECT_EQ(JoinUsedVariables({L"Project"}), L"Project");
    EXPECT_EQ(JoinUsedVariables({L"Project", L"Rev", L"Number"}), L"Project,Rev,Number");
}
