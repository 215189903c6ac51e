// Least body of the start-up editor menu's item entry: the call is recorded in the stand-in journal.
#include "edit/creation/item_edit_manager.h"
#include "gamedata/stand_in_journal.h"

namespace ITEM_EDIT_UTIL {

void MakeItemMenu(ovra::IMemoryAllocator* /*heap*/, CWindow* /*parent*/)
{
    g_StandInJournal.Record("ITEM_EDIT_UTIL::MakeItemMenu");
}

}  // namespace ITEM_EDIT_UTIL
