// The affected items the host sends with each command type, filled from the test vault the way each
// reader takes them.
#pragma once
#include "HostedAddIn.h"

namespace testhost {

// A file as an item of a command of the given type:
// - task commands (43, 44) and the events 3 to 10: objectId the file, folderId its folder;
//   extraValue the version (0: latest) for task commands, the file's state id for 9 and 10;
// - the menu command (1): as above, with thirdId the parent folder;
// - the add events 11 and 12: folderId the file, objectId its folder;
// - the second add events 19 and 20: objectId the folder, secondText the file's path.
// path is the file's local path in every case. Raises HostFault for an unknown file.
CommandItem FileItem(TestHost& host, long type, long fileId);

// A folder as an item: for the menu command (1) objectId 0 and folderId the folder; for every other
// type objectId the folder and folderId 0; objectKind 2 and the folder's path in both.
CommandItem FolderItem(TestHost& host, long type, long folderId);

} // namespace testhost
