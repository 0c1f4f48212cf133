// The built-in macro templates (convert, print, general) kept as resources of type "Script" of the add-in.
#pragma once
#include <string>

// The resource numbers of the templates.
enum ScriptTemplateId {
    ConvertScriptTemplate = 209,
    PrintScriptTemplate = 210,
    GeneralScriptTemplate = 211,
};

// The template of a task kind: 1 convert, 2 print, any other the general script.
ScriptTemplateId ScriptTemplateForKind(int taskKind);

// The template with the resource number, read from the module that holds this code (the add-in's DLL, or a
// test program that links the resources in) as text in the thread's ANSI code page, with "\n" appended. A
// template that cannot be read shows a message box saying which step failed and gives an empty text.
std::wstring LoadScriptTemplate(int resourceId);
