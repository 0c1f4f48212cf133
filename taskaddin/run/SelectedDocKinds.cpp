// SelectedDocKinds: each file's kind by its native flag and extension, combined.
#include "run/SelectedDocKinds.h"
#include "run/TaskPaths.h"

int SelectedDocKinds(const TaskSourceFiles& files)
{
    int kinds = 0;
    for (const auto& file : files) {
        const std::wstring extension = ExtensionOfPath(file->path);
        if (file->isNative && EqualsNoCase(extension, L"dvxasm"))
            kinds |= AssemblyDocKind;
        else if (file->isNative && EqualsNoCase(extension, L"dvxprt"))
            kinds |= PartDocKind;
        else
            kinds |= OtherDocKind;
    }
    return kinds;
}
