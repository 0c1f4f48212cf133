// FormatVaultDate: an automation date as text in one of the vault's date styles; today in a vault's style.
#pragma once
#include <string>

enum VaultDateMode {
    VaultDateWithSeconds = 1,  // date and time; styles without a time get " hh:mm:ss"
    VaultDateOnly = 2,         // the date alone
    VaultDateWithMinutes = 3,  // date and time; styles without a time get " hh:mm"
};

// Writes date (days since 30 December 1899) in the style code the vault keeps (0 when none
// is set). Returns false and leaves text unchanged for the date 0. A date that has no
// calendar fields gives -1 for every number and an empty month name.
bool FormatVaultDate(std::wstring& text, double date, unsigned style, int mode);

// Today's date (the local time, milliseconds zero) in the date-only form of the style that the vault of this name
// keeps, every "/" replaced by "_" so that it fits a file name; empty when the local time cannot be converted.
std::wstring TodayInVaultStyle(const std::wstring& vaultName);
