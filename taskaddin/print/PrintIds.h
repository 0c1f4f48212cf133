// The ids of the print task's setup page templates and of their controls.
#pragma once

#ifndef IDC_STATIC
#define IDC_STATIC (-1)
#endif

// Templates, by the numbers the task setup knows them by.
#define IDD_PRINTER 202
#define IDD_PAPER_SIZE 203
#define IDD_MARGINS 204
#define IDD_FILES 205

// Controls with the ids the pages have always had (Lexicon's section texts are keyed by them).
// Printer page.
#define IDC_PRINTER_NAME 413
#define IDC_PRINTER_NAME_LIST 254
#define IDC_PRINTER_PAPER_SIZES 255
// Paper size and orientation page.
#define IDC_PAPER_USE_DRAWING 256
#define IDC_PAPER_DEFAULT_SIZE 260
#define IDC_PAPER_ALLOW_SIZE 301
#define IDC_PAPER_PORTRAIT 263
#define IDC_PAPER_LANDSCAPE 264
#define IDC_PAPER_ALLOW_ORIENTATION 302
// Margins page: the three radio groups (margins 267, 266, 268 in that order), the margin and text edits.
#define IDC_MARGINS_PRINTER 267
#define IDC_MARGINS_PROMPT 266
#define IDC_MARGINS_ALWAYS 268
#define IDC_MARGIN_TOP 273
#define IDC_MARGIN_BOTTOM 274
#define IDC_MARGIN_LEFT 275
#define IDC_MARGIN_RIGHT 276
#define IDC_HEADER_NONE 281
#define IDC_HEADER_PROMPT 282
#define IDC_HEADER_ALWAYS 283
#define IDC_HEADER_LEFT 287
#define IDC_HEADER_CENTER 288
#define IDC_HEADER_RIGHT 289
#define IDC_FOOTER_NONE 291
#define IDC_FOOTER_PROMPT 292
#define IDC_FOOTER_ALWAYS 293
#define IDC_FOOTER_LEFT 297
#define IDC_FOOTER_CENTER 298
#define IDC_FOOTER_RIGHT 299
// Files page.
#define IDC_FILES_SHOW_DIALOG 303
#define IDC_FILES_REFS_NONE 305
#define IDC_FILES_REFS_DRAWINGS 306
#define IDC_FILES_REFS_PARTS 307
#define IDC_FILES_REFS_ALL 308
#define IDC_FILES_VERSION_BUILT 310
#define IDC_FILES_VERSION_LATEST 311
#define IDC_FILES_VERSION_PROMPT 312
#define IDC_FILES_LOG_FOLDER 314
#define IDC_FILES_BROWSE 315
#define IDC_FILES_ADVANCED 317

// The in-place editor of a printer cell.
#define IDC_FOCUS_EDIT 900

// Controls of our own: 1800 to 1999 are reserved for the print pages; each page takes a block of 20.
#define IDC_PRINT_FIRST 1800
#define IDC_PRINT_LAST 1999
// Printer page (1800-1819).
#define IDC_PRINTER_FIXED 1800
#define IDC_PRINTER_PROMPT 1801
#define IDC_PRINTER_BY_SIZE 1802
// Paper size and orientation page (1820-1839).
#define IDC_PAPER_SIZE_GROUP 1820
#define IDC_PAPER_SIZE_LABEL 1821
#define IDC_PAPER_ORIENTATION_GROUP 1822
// Margins page (1840-1859).
#define IDC_MARGINS_GROUP 1840
#define IDC_HEADER_GROUP 1841
#define IDC_FOOTER_GROUP 1842
#define IDC_MARGIN_TOP_LABEL 1843
#define IDC_MARGIN_BOTTOM_LABEL 1844
#define IDC_MARGIN_LEFT_LABEL 1845
#define IDC_MARGIN_RIGHT_LABEL 1846
#define IDC_HEADER_LEFT_LABEL 1847
#define IDC_HEADER_CENTER_LABEL 1848
#define IDC_HEADER_RIGHT_LABEL 1849
#define IDC_FOOTER_LEFT_LABEL 1850
#define IDC_FOOTER_CENTER_LABEL 1851
#define IDC_FOOTER_RIGHT_LABEL 1852
// Files page (1860-1879).
#define IDC_FILES_REFS_GROUP 1860
#define IDC_FILES_VERSION_GROUP 1861
#define IDC_FILES_LOG_LABEL 1862
#define IDC_FILES_LOG_NOTE 1863
