// The ids of the task setup pages' templates and of their controls.
#pragma once

// Templates, by the numbers the host's setup knows them by.
#define IDD_MENU_COMMAND 212

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Controls: 2000 to 2999 are reserved for the setup pages of this folder; each page takes a block of 20.
// Labels have ids of their own, so that Lexicon's section texts (keyed by control id) reach them.
#define IDC_SETUP_FIRST 2000
#define IDC_SETUP_LAST 2999

// Menu command page (2000-2019).
#define IDC_MENUCMD_DISPLAY 2000
#define IDC_MENUCMD_CAPTION_LABEL 2001
#define IDC_MENUCMD_CAPTION 2002
#define IDC_MENUCMD_STATUS_LABEL 2003
#define IDC_MENUCMD_STATUS 2004

// Script page (2020-2039), in both its forms.
#define IDD_SCRIPT_PAGE 103
#define IDD_SCRIPT_DIALOG 206
#define IDC_SCRIPT_LABEL 2020
#define IDC_SCRIPT_TEXT 2021
#define IDC_SCRIPT_INSERT_MACRO 2022
#define IDC_SCRIPT_VERSION_LABEL 2023
#define IDC_SCRIPT_VERSION 2024
#define IDC_SCRIPT_KIND_LABEL 2025
#define IDC_SCRIPT_KIND 2026
#define IDC_SCRIPT_RESET 2027

// Conversion settings page (2100-2139).
#define IDD_CONVERSION_SETTINGS 105
#define IDC_CONV_FORMAT_LABEL 2100
#define IDC_CONV_FORMAT 2101
#define IDC_CONV_OPTIONS 2102
#define IDC_CONV_PATH_LABEL 2103
#define IDC_CONV_PATH 2104
#define IDC_CONV_INSERT 2105
#define IDC_CONV_EXAMPLE 2106
#define IDC_CONV_CONF_TABS 2107
#define IDC_CONV_ASM_TABS 2108
#define IDC_CONV_REFS_GROUP 2109
#define IDC_CONV_REFS_AS_BUILT 2110
#define IDC_CONV_REFS_LATEST 2111
#define IDC_CONV_REFS_ALLOW 2112

// 3D PDF template pages (2300-2399): the assembly page's controls from 2300, the part page's from 2340, each at
// the same offset from its first id.
#define IDD_ASM_TEMPLATE 215
#define IDD_PART_TEMPLATE 216
#define IDC_ASM_TEMPLATE_FIRST 2300
#define IDC_PART_TEMPLATE_FIRST 2340
#define TEMPLATE_THEME_GROUP 0
#define TEMPLATE_THEME_LABEL 1
#define TEMPLATE_THEME_PATH 2
#define TEMPLATE_THEME_INSERT 3
#define TEMPLATE_THEME_EXAMPLE 4
#define TEMPLATE_ALLOW_THEME 5
#define TEMPLATE_VIEWS_GROUP 6
#define TEMPLATE_VIEWS_LABEL 7
#define TEMPLATE_3D_VIEWS 8
#define TEMPLATE_PRIMARY_VIEWS 9
#define TEMPLATE_ALLOW_VIEWS 10
// The nine view buttons, 11 to 19, in the order of their view bits' table.
#define TEMPLATE_VIEW_BUTTON 11

// The view buttons' images, normal and selected.
#define IDB_VIEW_BACK 222
#define IDB_VIEW_BOTTOM 223
#define IDB_VIEW_PICTORIAL2 224
#define IDB_VIEW_FRONT 225
#define IDB_VIEW_PICTORIAL1 226
#define IDB_VIEW_LEFT 227
#define IDB_VIEW_RIGHT 228
#define IDB_VIEW_TOP 229
#define IDB_VIEW_PICTORIAL3 230
#define IDB_VIEW_BACK_SELECTED 236
#define IDB_VIEW_BOTTOM_SELECTED 237
#define IDB_VIEW_PICTORIAL2_SELECTED 238
#define IDB_VIEW_FRONT_SELECTED 239
#define IDB_VIEW_PICTORIAL1_SELECTED 240
#define IDB_VIEW_LEFT_SELECTED 241
#define IDB_VIEW_RIGHT_SELECTED 242
#define IDB_VIEW_TOP_SELECTED 243
#define IDB_VIEW_PICTORIAL3_SELECTED 244

// File selection dialog at launch (2400-2419).
#define IDD_SELECTION 104
#define IDC_SELECTION_LABEL 2400
#define IDC_SELECTION_LIST 2401
#define IDC_SELECTION_ADD_FILES 2402
#define IDC_SELECTION_ADD_FOLDER 2403
#define IDC_SELECTION_REMOVE 2404

// Configurations and sheets pages (2140-2159): the two templates share the ids of their controls.
#define IDD_CONFS_TEMPLATE 108
#define IDD_SHEETS_TEMPLATE 109
#define IDC_CHOICE_OUTPUT_GROUP 2140
#define IDC_CHOICE_ALL 2141
#define IDC_CHOICE_LAST_ACTIVE 2142
#define IDC_CHOICE_NAMED 2143
#define IDC_CHOICE_NAME 2144
#define IDC_CHOICE_OUTPUT_ALLOW 2145
#define IDC_CHOICE_MULTI_GROUP 2146
#define IDC_CHOICE_EACH_FILE 2147
#define IDC_CHOICE_ONE_FILE 2148
#define IDC_CHOICE_MULTI_ALLOW 2149

// Details page of a task instance (2600-2619): the instance's files.
#define IDD_FILE_DETAILS_PAGE 119
#define IDC_DETAILS_LIST 2600

// Data card page (2420-2439).
#define IDD_FILE_CARD_PAGE 106
#define IDC_FILECARD_LABEL 2420
#define IDC_FILECARD_LIST 2421
#define IDC_FILECARD_ADD 2422
#define IDC_FILECARD_REMOVE 2423
#define IDC_FILECARD_GROUP 2424
#define IDC_FILECARD_SOURCE_LABEL 2425
#define IDC_FILECARD_SOURCE 2426
#define IDC_FILECARD_TEXT_LABEL 2427
#define IDC_FILECARD_TEXT 2428
#define IDC_FILECARD_DESTINATION_LABEL 2429
#define IDC_FILECARD_DESTINATION 2430
