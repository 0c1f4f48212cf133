// The ids of the editors' dialog templates and of their controls. The template ids are the ones the add-in has always
// had; ids of our own here come from the range 1500 to 2999 (vell/CMakeLists.txt lists the other folders' ranges):
// the variables editor and the editors of the prompt, label, jump, registry, wait, shell and message commands
// 1500 to 2199, the other command editors 2200 to 2999.
#pragma once

#define IDD_SET_VARIABLES 205
#define IDD_LABEL 207
#define IDD_OK_MSG_BOX 208
#define IDD_EDIT_BOX 209
#define IDD_COMBO_BOX 210
#define IDD_YES_NO_BOX 215
#define IDD_JUMP 216
#define IDD_REGISTRY 217
#define IDD_WAIT 218
#define IDD_DELETE_FILE 219
#define IDD_SHELL 220
#define IDD_GENERATE_FILE 221
#define IDD_CREATE_FOLDER 233
#define IDD_MOVE_FOLDER 234
#define IDD_MOVE_FILE 235
#define IDD_LOCK_FILE 237
#define IDD_UNLOCK_FILE 238
#define IDD_COPY_FILE 239
#define IDD_GET_FILE 242
#define IDD_SEND_MSG 245
#define IDD_SET_CARD_VARIABLES 246

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// The variables editor.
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

// What the command editors share: the explanation line and the variable picker with its "->".
#define IDC_EXPLANATION 1520
#define IDC_PICKER_LABEL 1521
#define IDC_PICKER 1522
#define IDC_PICKER_VARIABLES 1523

// The prompt editors and the label editor.
#define IDC_PROMPT_LABEL 1530
#define IDC_PROMPT_TEXT 1531
#define IDC_CHOICES_LABEL 1532
#define IDC_CHOICES 1533
#define IDC_MESSAGE_LABEL 1534
#define IDC_MESSAGE 1535
#define IDC_MESSAGE_MENU 1536
#define IDC_YES_NO_GROUP 1537
#define IDC_YES_LABEL 1538
#define IDC_YES_VALUE 1539
#define IDC_NO_LABEL 1540
#define IDC_NO_VALUE 1541
#define IDC_LABEL_NAME_LABEL 1542
#define IDC_LABEL_NAME 1543

// The jump editor: the radio button of condition c is IDC_JUMP_CONDITION + c.
#define IDC_JUMP_IF_LABEL 1550
#define IDC_JUMP_LEFT 1551
#define IDC_JUMP_LEFT_MENU 1552
#define IDC_JUMP_CONDITION 1553
#define IDC_JUMP_RIGHT 1560
#define IDC_JUMP_RIGHT_MENU 1561
#define IDC_JUMP_MATCH_CASE 1562
#define IDC_JUMP_GOTO_LABEL 1563
#define IDC_JUMP_LABELS 1564

// The registry editor: the radio button of kind k is IDC_REG_KIND + k.
#define IDC_REG_KEY_LABEL 1570
#define IDC_REG_KEY 1571
#define IDC_REG_KEY_MENU 1572
#define IDC_REG_VALUE_LABEL 1573
#define IDC_REG_VALUE 1574
#define IDC_REG_VALUE_MENU 1575
#define IDC_REG_KIND 1576

// The wait editor.
#define IDC_WAIT_UNTIL_LABEL 1580
#define IDC_WAIT_CONDITIONS 1581
#define IDC_WAIT_PATH_LABEL 1582
#define IDC_WAIT_PATH 1583
#define IDC_WAIT_PATH_MENU 1584

// The shell editor.
#define IDC_SHELL_COMMAND_LINE_MODE 1590
#define IDC_SHELL_COMMAND_LINE 1591
#define IDC_SHELL_COMMAND_LINE_MENU 1592
#define IDC_SHELL_COMMAND_MODE 1593
#define IDC_SHELL_VERB_LABEL 1594
#define IDC_SHELL_VERB 1595
#define IDC_SHELL_FILE_LABEL 1596
#define IDC_SHELL_FILE 1597
#define IDC_SHELL_FILE_MENU 1598
#define IDC_SHELL_PARAMETERS_LABEL 1599
#define IDC_SHELL_PARAMETERS 1600
#define IDC_SHELL_PARAMETERS_MENU 1601
#define IDC_SHELL_HALT 1602

// The message editor.
#define IDC_MSG_TO_LABEL 1610
#define IDC_MSG_TO 1611
#define IDC_MSG_SUBJECT_LABEL 1612
#define IDC_MSG_SUBJECT 1613
#define IDC_MSG_TEXT_LABEL 1614
#define IDC_MSG_TEXT 1615

// The file, folder and vault file editors: the path (or source, or old name) and the second text (destination,
// new name or comment), each with its "->"; the options of some of them.
#define IDC_PATH_LABEL 2200
#define IDC_PATH 2201
#define IDC_PATH_MENU 2202
#define IDC_SECOND_LABEL 2203
#define IDC_SECOND 2204
#define IDC_SECOND_MENU 2205
#define IDC_DELETE_FROM_VAULT 2206
#define IDC_OVERWRITE_LATEST 2207
#define IDC_GET_IF_MISSING 2208
#define IDC_GET_IF_EARLIER 2209

// The generate-file editor; the explanation of the template is IDC_EXPLANATION.
#define IDC_GEN_TEMPLATE_LABEL 2220
#define IDC_GEN_TEMPLATE 2221
#define IDC_GEN_TEMPLATE_BROWSE 2222
#define IDC_GEN_OUTPUT_EXPLANATION 2223
#define IDC_GEN_OUTPUT_LABEL 2224
#define IDC_GEN_OUTPUT 2225
#define IDC_GEN_OUTPUT_BROWSE 2226
#define IDC_GEN_COUNTER 2227
#define IDC_GEN_APPEND 2228

// The card variables editor; its three radio buttons follow each other.
#define IDC_CARD_EXPLANATION 2240
#define IDC_CARD_ITEM_GROUP 2241
#define IDC_CARD_SELECTED_FILE 2242
#define IDC_CARD_FILE_WITH_PATH 2243
#define IDC_CARD_FOLDER_WITH_PATH 2244
#define IDC_CARD_FILE_PATH 2245
#define IDC_CARD_FILE_PATH_MENU 2246
#define IDC_CARD_FOLDER_PATH 2247
#define IDC_CARD_FOLDER_PATH_MENU 2248
#define IDC_CARD_DESTINATION_LABEL 2249
#define IDC_CARD_DESTINATION 2250
#define IDC_CARD_CONFIGURATIONS_LABEL 2251
#define IDC_CARD_CONFIGURATIONS 2252
#define IDC_CARD_VALUE_LABEL 2253
#define IDC_CARD_VALUE 2254
#define IDC_CARD_VALUE_MENU 2255
