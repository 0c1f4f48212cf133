// DelayLoadHook: finds the maker's outside libraries, Lexicon and Markedit, in the product's install folder
// when the delay-load mechanism is about to load them.
#pragma once
#include "OutsideLibraries.h"

// On the pre-load notification for "lexicon.dll" or "markedit.dll" (any case): the handle of that library
// loaded from the install folder (SettingsLight folder kind 5). Null for any other notification or name, and
// when that load fails, so that the ordinary search applies. Keeps the library's module state for its
// length and lets no exception through.
FARPROC WINAPI DelayLoadHook(unsigned notification, PDelayLoadInfo info);
