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
