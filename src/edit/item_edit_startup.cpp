// Least body of applying the edited items at the start of a game: the call is recorded in the
// stand-in journal.
#include "edit/item_edit_manager.h"

#include "gamedata/stand_in_journal.h"

void CItemEditManager::StartupEditItem(ovra::IMemoryAllocator* heap) {
    static_cast<void>(heap);
    g_StandInJournal.Record("CItemEditManager::StartupEditItem");
}
