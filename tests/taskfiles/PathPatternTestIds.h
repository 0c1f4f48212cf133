// Ids of the path pattern test's dialog.
#pragma once
#define IDD_PATH_PATTERN_TEST 100
#define IDC_PATH_PATTERN_EDIT 101
#define IDC_PATH_PATTERN_INSERT 102
