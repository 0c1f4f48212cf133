// GetPathBesideModule: a file beside the module that this code is linked into.
#pragma once
#include "Str.h"

// The full path of this module's file (an add-in DLL, or a test program) with its file name replaced
// by fileName; empty when the module's path cannot be had in 260 characters.
Str GetPathBesideModule(const wchar_t* fileName);
