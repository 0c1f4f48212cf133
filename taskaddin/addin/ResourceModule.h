// GetResourceModule: the module that holds the add-in's dialog templates and other resources.
#pragma once
#include <windows.h>

// The instance handle held by the module's application object; without one (a test program that links
// the add-in's code and resources) the instance of this module.
HINSTANCE GetResourceModule();
