// Least body of edit mode's item editor until it exists: it records its call in the stand-in journal
// (the editor's name, the item's index and its mode word).
#include "edit/mode/edit_panes.h"

#include "gamedata/stand_in_journal.h"

void CItemEditCtrl::DoCommand(ovra::IMemoryAllocator*, ovra::IMemoryAllocator*, EItem item, int32_t mode)
{
    g_StandInJournal.Record("CItemEditCtrl::DoCommand", item, mode);
}
