// The least body of edit mode's force editor until it exists: it records its call
// in the stand-in journal (the editor's name, the record's index and its mode word) and changes nothing.
#include "edit/mode/edit_panes.h"

#include "gamedata/stand_in_journal.h"

void CForceEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EForce force, int32_t mode)
{
    g_StandInJournal.Record("CForceEditCtrl::DoCommand", force, mode);
}
