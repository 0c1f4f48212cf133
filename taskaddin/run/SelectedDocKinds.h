// SelectedDocKinds: the kinds of document among the chosen files of a convert task, as bits.
#pragma once
#include "run/TaskFileList.h"

enum SelectedDocKind {
    AssemblyDocKind = 4,  // "dvxasm"
    PartDocKind = 8,      // "dvxprt"
    OtherDocKind = 16,    // any other file, native drawings and files that are not native CAD documents
};

// The bits of every file combined; 0 for no file.
int SelectedDocKinds(const TaskSourceFiles& files);
