// CollectFolderFiles and GetParentFolderId: the vault folders behind a command's affected items.
#pragma once
#include "CList.h"
#include "CString.h"

struct IQorVault;

// Appends every file below the folder, recursively, to the four parallel lists: its name, its id,
// false (gathered, not passed by the host) and the id of the folder it lies in. A folder's own
// files come before those of its sub-folders. A failure ends that part of the walk; what was
// found stays in the lists.
void CollectFolderFiles(IQorVault* vault, long folderId, CList<CString>& names, CList<long>& ids, CList<bool>& flags,
                        CList<long>& parents);

// The id of the vault folder that holds the path (the path up to its last backslash); 0 when it
// is not a vault folder or cannot be read.
long GetParentFolderId(IQorVault* vault, const CString& path);
