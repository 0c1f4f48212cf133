// Ids of the pattern edit test's dialog.
#pragma once
#define IDD_PATTERN_TEST 100
#define IDC_PATTERN_FIRST 101
#define IDC_PATTERN_SECOND 102
#define IDC_PATTERN_INSERT 103
