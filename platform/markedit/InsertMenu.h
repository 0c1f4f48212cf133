// InsertMenu: the popup menu of the patterns that have a menu path.
#pragma once
#include "CMenu.h"
#include "PatternList.h"

// Fills the empty popup menu with the patterns' items: pattern i (of those listed) has the command id i + 1.
// Returns the number of items (sub-menus not counted).
int BuildInsertMenu(CMenu& menu, const std::vector<Pattern>& patterns);
