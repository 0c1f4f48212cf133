// The ids of Vell's run-time dialog templates and of their controls.
#pragma once

// The template ids are the ones the add-in has always had. Ids of our own in this folder (controls, and templates
// or strings that have no given id) come from the range 1000 to 1099; vell/CMakeLists.txt lists the other folders'
// ranges.

#define IDD_RUN_EDIT_BOX 222
#define IDD_RUN_COMBO_BOX 223
#define IDD_RUN_WAIT 225
#define IDD_DISPLAY_ERRORS 247

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

#define IDC_PROMPT 1000
#define IDC_ANSWER 1001
#define IDC_CHOICES 1002
#define IDC_WAIT_TEXT 1003
#define IDC_ERRORS_ACTION 1004
#define IDC_ERRORS_COMMAND 1005
#define IDC_ERRORS_VARIABLE 1006
#define IDC_ERRORS_LIST 1007
