// Least bodies of edit mode's city and force editors until they exist: each records its call
// in the stand-in journal (the editor's name, the record's index and its mode word) and changes nothing.
#include "edit/mode/edit_panes.h"

#include "gamedata/stand_in_journal.h"

void CCityEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, ECity city, int32_t mode)
{
    g_StandInJournal.Record("CCityEditCtrl::DoCommand", city, mode);
}

void CForceEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EForce force, int32_t mode)
{
    g_StandInJournal.Record("CForceEditCtrl::DoCommand", force, mode);
}
