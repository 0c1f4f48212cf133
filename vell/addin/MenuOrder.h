// CompareMenuOrder and SortActions: the order in which the actions' menu commands are registered.
#pragma once
#include "store/ActionArchive.h"
#include "CString.h"

// True when caption a goes before caption b: captions with a submenu ("Sub\Item") first, different
// submenus in descending order, items of one submenu ascending, plain captions descending, all
// ignoring case.
bool CompareMenuOrder(const CString& a, const CString& b);

// Sorts the list stably by CompareMenuOrder of the actions' menu texts.
void SortActions(ActionList& actions);
