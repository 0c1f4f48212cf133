// The outside libraries that Vell delay-loads (Lexicon, Markedit, Alerter) and where they come from.
#pragma once
#include <windows.h>

// One of the outside libraries by its import name ("lexicon.dll", any case), loaded from the product's
// install folder (SettingsLight folder kind 5); null for another name or when that load fails. The
// delay-load hook answers with it, so that the ordinary search applies only when it is null.
HMODULE LoadFromInstallFolder(const char* name);
