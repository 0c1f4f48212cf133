// The ids of the editors' dialog templates and of their controls. The template id is the one the add-in has always
// had; ids of our own here come from the range 1500 to 2999 (vell/CMakeLists.txt lists the other folders' ranges).
#pragma once

#define IDD_SET_VARIABLES 205

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDC_VAR_LIST_LABEL 1500
#define IDC_VAR_LIST 1501
#define IDC_VAR_ADD 1502
#define IDC_VAR_REMOVE 1503
#define IDC_VAR_GROUP 1504
#define IDC_VAR_NAME_LABEL 1505
#define IDC_VAR_NAME 1506
#define IDC_VAR_TYPE_LABEL 1507
#define IDC_VAR_TYPE 1508
#define IDC_VAR_VALUE_LABEL 1509
#define IDC_VAR_VALUE 1510
#define IDC_VAR_MENU 1511
#define IDC_VAR_CARD 1512
#define IDC_VAR_EXTRA_LABEL 1513
#define IDC_VAR_EXTRA 1514
