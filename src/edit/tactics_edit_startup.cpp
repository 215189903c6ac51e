// Least body of applying the edited tactics at the start of a game: the call is recorded in the
// stand-in journal.
#include "edit/tactics_edit_manager.h"

#include "gamedata/stand_in_journal.h"

void CTacticsEditManager::StartupEditTactics(ovra::IMemoryAllocator* heap) {
    static_cast<void>(heap);
    g_StandInJournal.Record("CTacticsEditManager::StartupEditTactics");
}
