// FormatVaultDate: the vault's date styles; today's date in the style of a vault.
#include "macro/VaultDate.h"
#include <windows.h>
#include <oleauto.h>
#include "SettingsLight.h"
#include "Str.h"

namespace {

// Turns an automation date into text in one of the vault's numbered styles. FormatVaultDate has
// SplitDate break the date into calendar fields once, then the style picks the pattern, the
// separators and the width of the year. A style either writes its own time or leaves hasTime
// false, and then the mode decides what time is added at the end. TodayInVaultStyle feeds the
// local clock through the same path and makes the result fit a file name.
const wchar_t* const MonthShort[12] = {L"Jan", L"Feb", L"Mar", L"Apr", L"May", L"Jun",
                                       L"Jul", L"Aug", L"Sep", L"Oct", L"Nov", L"Dec"};
const wchar_t* const MonthLong[12] = {L"January", L"February", L"March",     L"April",
                                      L"May",     L"June",     L"July",      L"August",
                                      L"September", L"October", L"November", L"December"};

// The defaults are what a date without calendar fields prints, so they must stay valid input for
// every pattern: numbers for %d and non-null strings for %s.
struct DateFields {
    int day = -1, month = -1, year = -1, hour = -1, minute = -1, second = -1;
    const wchar_t* shortMonth = L"";
    const wchar_t* longMonth = L"";
};

DateFields SplitDate(double date)
{
    DateFields f;
    SYSTEMTIME st{};
    // On failure the untouched defaults go back to the caller, which formats them like real
    // fields.
    if (!VariantTimeToSystemTime(date, &st))
        return f;
    f.day = st.wDay;
    f.month = st.wMonth;
    f.year = st.wYear;
    f.hour = st.wHour;
    f.minute = st.wMinute;
    f.second = st.wSecond;
    // Months count from 1 but the name tables from 0, so March, month 3, takes index 2. The range
    // check keeps the index inside the twelve entries.
    if (st.wMonth >= 1 && st.wMonth <= 12) {
        f.shortMonth = MonthShort[st.wMonth - 1];
        f.longMonth = MonthLong[st.wMonth - 1];
    }
    return f;
}

// Hours above 12 lose 12: midnight is 00 and noon 12, which still counts as AM.
int Hour12(int hour) { return hour > 12 ? hour - 12 : hour; }
const wchar_t* AmPm(int hour) { return hour <= 12 ? L"AM" : L"PM"; }

}  // namespace

bool FormatVaultDate(std::wstring& text, double date, unsigned style, int mode)
{
    // Only exactly 0 counts as no date; 0.5, noon on the same day, is still formatted.
    if (date == 0.0)
        return false;
    const DateFields f = SplitDate(date);
    // 2024 gives 24 and 2007 gives 7, which %02d pads to "07". The -1 of a failed split stays -1.
    const int yy = f.year % 100;
    const bool dateOnly = mode == VaultDateOnly;
    bool hasTime = false;
    Str out;
    switch (style) {
    case 0:
    case 100:
        if (dateOnly) {
            out.Format(L"%s %02d %04d", f.shortMonth, f.day, f.year);
        } else {
            // 5 March 2024, 15:05 becomes "Mar 05 2024 03:05 PM". As the style brings its own
            // time, both time modes give this same text.
            out.Format(L"%s %02d %04d %02d:%02d %s", f.shortMonth, f.day, f.year, Hour12(f.hour), f.minute,
                       AmPm(f.hour));
            hasTime = true;
        }
        break;
    // Styles 1 to 7 and 10 to 12 write a two-digit year; adding 100 to the code gives the same
    // layout with four digits, so a change to one usually belongs in its partner too.
    case 1: out.Format(L"%02d/%02d/%02d", f.month, f.day, yy); break;
    case 2: out.Format(L"%02d.%02d.%02d", yy, f.month, f.day); break;
    case 3: out.Format(L"%02d/%02d/%02d", f.day, f.month, yy); break;
    case 4: out.Format(L"%02d.%02d.%02d", f.day, f.month, yy); break;
    case 5: out.Format(L"%02d-%02d-%02d", f.day, f.month, yy); break;
    case 6: out.Format(L"%02d %s %02d", f.day, f.shortMonth, yy); break;
    case 7: out.Format(L"%s %02d, %02d", f.shortMonth, f.day, yy); break;
    case 10: out.Format(L"%02d-%02d-%02d", f.month, f.day, yy); break;
    case 11: out.Format(L"%02d/%02d/%02d", yy, f.month, f.day); break;
    case 12: out.Format(L"%02d%02d%02d", yy, f.month, f.day); break;
    case 101: out.Format(L"%02d/%02d/%04d", f.month, f.day, f.year); break;
    case 102: out.Format(L"%04d.%02d.%02d", f.year, f.month, f.day); break;
    case 103: out.Format(L"%02d/%02d/%04d", f.day, f.month, f.year); break;
    case 104: out.Format(L"%02d.%02d.%04d", f.day, f.month, f.year); break;
    case 105: out.Format(L"%02d-%02d-%04d", f.day, f.month, f.year); break;
    case 106: out.Format(L"%02d %s %04d", f.day, f.shortMonth, f.year); break;
    case 107: out.Format(L"%s %02d, %04d", f.shortMonth, f.day, f.year); break;
    case 109:
        if (dateOnly) {
            out.Format(L"%s %02d %04d", f.shortMonth, f.day, f.year);
        } else {
            // The fields hold no milliseconds, so the "000" is fixed text in the pattern.
            out.Format(L"%s %02d %04d %02d:%02d:%02d:000 %s", f.shortMonth, f.day, f.year, Hour12(f.hour),
                       f.minute, f.second, AmPm(f.hour));
            hasTime = true;
        }
        break;
    case 110: out.Format(L"%02d-%02d-%04d", f.month, f.day, f.year); break;
    case 111: out.Format(L"%04d/%02d/%02d", f.year, f.month, f.day); break;
    case 112: out.Format(L"%04d%02d%02d", f.year, f.month, f.day); break;
    case 113:
        if (dateOnly) {
            out.Format(L"%02d %s %04d", f.day, f.longMonth, f.year);
        } else {
            // Unlike style 109 this one keeps the 24-hour clock, so it has no AM or PM.
            out.Format(L"%02d %s %04d %02d:%02d:%02d:000", f.day, f.longMonth, f.year, f.hour, f.minute, f.second);
            hasTime = true;
        }
        break;
    // Differs from style 121 only in its time: 120 leaves it to the mode, giving "2024-03-05
    // 14:07:09" with seconds, while 121 writes "2024-03-05 14:07:09.000" itself.
    case 120: out.Format(L"%04d-%02d-%02d", f.year, f.month, f.day); break;
    case 121:
        if (dateOnly) {
            out.Format(L"%04d-%02d-%02d", f.year, f.month, f.day);
        } else {
            out.Format(L"%04d-%02d-%02d %02d:%02d:%02d.000", f.year, f.month, f.day, f.hour, f.minute, f.second);
            hasTime = true;
        }
        break;
    default:
        // Unknown styles carry the time in both forms.
        out.Format(L"%02d %s %04d %02d:%02d:%02d:000", f.day, f.longMonth, f.year, f.hour, f.minute, f.second);
        hasTime = true;
        break;
    }
    text = out.Text();
    // Adds the time just once: for 14:07:09, style 111 becomes "2024/03/05 14:07" with minutes and
    // gains ":09" with seconds. A mode outside the three adds nothing.
    if (!hasTime && !dateOnly) {
        Str time;
        if (mode == VaultDateWithSeconds)
            time.Format(L" %02d:%02d:%02d", f.hour, f.minute, f.second);
        else if (mode == VaultDateWithMinutes)
            time.Format(L" %02d:%02d", f.hour, f.minute);
        text += time.Text();
    }
    return true;
}

std::wstring TodayInVaultStyle(const std::wstring& vaultName)
{
    SYSTEMTIME now{};
    GetLocalTime(&now);
    now.wMilliseconds = 0;
    double date = 0;
    Str text;
    if (SystemTimeToVariantTime(&now, &date)) {
        std::wstring formatted;
        // The result needs no check, because today's date is never 0.
        FormatVaultDate(formatted, date, ReadVaultDateFormat(vaultName.c_str()), VaultDateOnly);
        text = formatted.c_str();
    }
    // A slash would split the name into folders: style 101 turns "03/05/2024" into "03_05_2024",
    // while the dots of style 104 stay.
    text.Replace(L"/", L"_");
    return text.Text();
}
