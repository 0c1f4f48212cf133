// The ids of the framework test's dialog templates and controls.
#pragma once

#define IDD_TEST_PAGE 100
#define IDD_TEST_MODAL 101

#define IDC_TEST_CHECK 1000
#define IDC_TEST_EDIT 1001
#define IDC_TEST_COMBO 1002
#define IDC_TEST_LIST 1003
#define IDC_TEST_RICH 1004
#define IDC_TEST_BUTTON 1005

#define IDD_TEST_COMBOEX 102
#define IDD_TEST_TABS 103
#define IDD_TEST_EXCHANGE 104

#define IDC_TEST_COMBOEX 1006
#define IDC_TEST_TABS 1007

// The exchange page: a radio group of three, a check box that starts the next group, a number edit.
#define IDC_TEST_RADIO_FIRST 1010
#define IDC_TEST_RADIO_SECOND 1011
#define IDC_TEST_RADIO_THIRD 1012
#define IDC_TEST_AFTER_GROUP 1013
#define IDC_TEST_NUMBER 1014
