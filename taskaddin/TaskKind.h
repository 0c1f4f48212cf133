// TaskKind: the kind of a task, the value of its task value "__type".
#pragma once
#include <windows.h>

// 1 file conversion, 2 printing, 3 general script task. Any other number stays the kind and is treated as a
// script task wherever the code chooses by kind.
enum TaskKind : LONG {
    ConvertTaskKind = 1,
    PrintTaskKind = 2,
    ScriptTaskKind = 3,
};
