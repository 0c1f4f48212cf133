// Items of commands per command type, from the test vault.
#include "CommandItems.h"

namespace testhost {

// Builds the item that a command carries for a vault file or folder, putting the ids into
// different fields according to the command type. Both functions read names and ids from the
// host's vault model, and fields that a type does not use keep the values CommandItem starts with.
CommandItem FileItem(TestHost& host, long type, long fileId)
{
    VaultModel& model = host.Model();
    const FileRecord& file = model.File(fileId);
    CommandItem item;
    item.objectKind = QorObject_File;
    item.path = model.FilePath(fileId);
    switch (type) {
    case BeforeAddCommand:
    case AfterAddCommand:
        item.objectId = file.folderId;
        item.folderId = file.id;
        break;
    case BeforeAddSecondCommand:
    case AfterAddSecondCommand:
        item.objectId = file.folderId;
        item.secondText = item.path;
        break;
    // Menu and state change commands take this layout too; the two checks after the switch add a
    // field to it and replace nothing.
    default:
        item.objectId = file.id;
        item.folderId = file.folderId;
        break;
    }
    if (type == MenuCommand)
        item.thirdId = file.folderId;
    if (type == BeforeStateChangeCommand || type == AfterStateChangeCommand)
        item.extraValue = file.stateId;
    return item;
}

CommandItem FolderItem(TestHost& host, long type, long folderId)
{
    CommandItem item;
    item.objectKind = QorObject_Folder;
    item.path = host.Model().FolderPath(folderId);
    if (type == MenuCommand)
        item.folderId = folderId;
    else
        item.objectId = folderId;
    return item;
}

} // namespace testhost
