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

#define IDC_TEST_COMBOEX 1006
#define IDC_TEST_TABS 1007
