// Least bodies of the start-up editor menu's officer and item entries: the calls are recorded in the
// stand-in journal.
#include "edit/creation/item_edit_manager.h"
#include "edit/creation/person_edit_util.h"
#include "gamedata/stand_in_journal.h"

namespace PERSON_EDIT_UTIL {

void MakePersonMenu(ovra::IMemoryAllocator* /*heap*/, CWindow* /*parent*/)
{
    g_StandInJournal.Record("PERSON_EDIT_UTIL::MakePersonMenu");
}

void HistoryPersonEditMenu(ovra::IMemoryAllocator* /*heap*/)
{
    g_StandInJournal.Record("PERSON_EDIT_UTIL::HistoryPersonEditMenu");
}

}  // namespace PERSON_EDIT_UTIL

namespace ITEM_EDIT_UTIL {

void MakeItemMenu(ovra::IMemoryAllocator* /*heap*/, CWindow* /*parent*/)
{
    g_StandInJournal.Record("ITEM_EDIT_UTIL::MakeItemMenu");
}

}  // namespace ITEM_EDIT_UTIL
