// Copying an action list through its archive form.
#include "store/ActionListCopy.h"
#include "store/HexStringFile.h"

// Writes the list to a HexStringFile, reads it back and moves the new actions to the copy, walking
// both lists in step so that each takes the modified mark of its original.
void CopyActionList(ActionList& list, ActionList& copy)
{
    HexStringFile file;
    {
        CArchive ar(&file, CArchive::store);
        WriteActionList(ar, list);
        ar.Close();
    }
    file.SeekToBegin();
    ActionList read;
    CArchive ar(&file, CArchive::load);
    ReadActionList(ar, read);
    for (POSITION position = list.GetHeadPosition(); position && !read.IsEmpty();) {
        std::unique_ptr<Action> action = read.RemoveHead();
        action->modified = list.GetNext(position)->modified;
        copy.AddTail(std::move(action));
    }
}
