// The ids of the virtual list test's dialog template and its list.
#pragma once

#define IDD_VLIST_TEST 100
#define IDC_VLIST 1000
