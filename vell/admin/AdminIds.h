// The ids of the administration's dialog templates and of their controls. The template ids are the ones the add-in
// has always had; ids of our own here come from the range 1100 to 1499 (vell/CMakeLists.txt lists the other folders' ranges).
#pragma once

#define IDD_ADMINISTRATE_ACTIONS 201
#define IDD_EDIT_ACTION 202
#define IDD_SELECT_CMD 203
#define IDD_STATE_COND 226
#define IDD_LOCK_COND 227
#define IDD_ADD_COND 243

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Administrate actions
#define IDC_ACTIONS_LIST 1100
#define IDC_ACTIONS_ADD 1101
#define IDC_ACTIONS_EDIT 1102
#define IDC_ACTIONS_REMOVE 1103
#define IDC_ACTIONS_LOAD 1104
#define IDC_ACTIONS_SAVE 1105
#define IDC_ACTIONS_COPY 1106
#define IDC_ACTIONS_PASTE 1107
#define IDC_ACTIONS_LABEL 1108

// Edit Action
#define IDC_ACTION_NAME 1110
#define IDC_ACTION_DESCRIPTION 1111
#define IDC_ACTIVATION_GROUP 1112
#define IDC_MENU_COMMAND 1113
#define IDC_MENU_TEXT 1114
#define IDC_STATE_CHANGE 1115
#define IDC_STATE_CONDITIONS 1116
#define IDC_CHECK_OUT 1117
#define IDC_CHECK_OUT_CONDITIONS 1118
#define IDC_ADD 1119
#define IDC_ADD_CONDITIONS 1120
#define IDC_COMMANDS 1121
#define IDC_COMMAND_ADD 1122
#define IDC_COMMAND_REMOVE 1123
#define IDC_COMMAND_EDIT 1124
#define IDC_MOVE_UP 1125
#define IDC_MOVE_DOWN 1126
#define IDC_VARIABLES 1127
#define IDC_ACTION_NAME_LABEL 1128
#define IDC_ACTION_DESCRIPTION_LABEL 1129
#define IDC_COMMANDS_LABEL 1130

// Select command
#define IDC_SELECT_TEXT 1140
#define IDC_SELECT_TYPES 1141

// The condition dialogs
#define IDC_COND_EXPLANATION 1150
#define IDC_COND_PATH_LABEL 1151
#define IDC_COND_PATH 1152
#define IDC_COND_CHOICE_LABEL 1153
#define IDC_COND_CHOICE 1154
#define IDC_COND_TIME_GROUP 1155
#define IDC_COND_AFTER 1156
#define IDC_COND_BEFORE 1157
