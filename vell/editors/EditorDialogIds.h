// The ids of the editors' dialog templates and of their controls, which take ids from 1200 to 1299.
#pragma once

#define IDD_SET_VARIABLES 205

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDC_VAR_LIST_LABEL 1200
#define IDC_VAR_LIST 1201
#define IDC_VAR_ADD 1202
#define IDC_VAR_REMOVE 1203
#define IDC_VAR_GROUP 1204
#define IDC_VAR_NAME_LABEL 1205
#define IDC_VAR_NAME 1206
#define IDC_VAR_TYPE_LABEL 1207
#define IDC_VAR_TYPE 1208
#define IDC_VAR_VALUE_LABEL 1209
#define IDC_VAR_VALUE 1210
#define IDC_VAR_MENU 1211
#define IDC_VAR_CARD 1212
#define IDC_VAR_EXTRA_LABEL 1213
#define IDC_VAR_EXTRA 1214
