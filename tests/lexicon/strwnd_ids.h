// Ids of the StrWnd test dialog.
#pragma once
#define IDD_TEST 100
#define IDC_NAME_LABEL 1001
#define IDC_NAME 1002
#define IDC_OPTIONS 1003
#define IDC_RECURSE 1004
#define IDC_LIST 1005
#define IDC_NOTE 1006
