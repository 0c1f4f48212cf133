// The count and action records that files and the clipboard carry.
#include "store/ActionPayload.h"
#include "store/ActionArchive.h"
#include "store/ArchiveForms.h"

// Writes the count before the records, so that reading knows how many actions to take; each is
// handed over before the next is read.
void WriteActionPayload(CArchive& ar, const std::vector<Action*>& actions)
{
    ar << static_cast<int>(actions.size());
    for (Action* action : actions)
        action->Serialize(ar, ActionArchiveVersion);
}

void ReadActionPayload(CArchive& ar, int version, const ActionImport& import)
{
    for (int count = ReadArchiveCount(ar); count > 0; --count) {
        std::unique_ptr<Action> action = ReadAction(ar, version);
        // A merge in ActionStore leaves modified actions unreplaced.
        action->modified = true;
        import(std::move(action));
    }
}
