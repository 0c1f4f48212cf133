// The built-in macro templates (convert, print, general) kept as resources of the add-in.
#pragma once
#include <string>

// The template of a task kind: 1 convert, 2 print, any other the general script. The text is
// read from the module that holds this code (the add-in's DLL, or a test program that links
// the resources in); empty when the resource is missing.
std::wstring LoadScriptTemplate(int taskKind);
