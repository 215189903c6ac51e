// Least bodies of the edited tactics' save image: the calls are recorded in the stand-in journal.
#include "edit/tactics_edit_manager.h"

#include "gamedata/stand_in_journal.h"

uint32_t CTacticsEditManager::SaveEditTactics(uint8_t* out, uint32_t size)
{
    g_StandInJournal.Record("CTacticsEditManager::SaveEditTactics", static_cast<int32_t>(size));
    return out != nullptr && size >= kEditTacticsBytes ? kEditTacticsBytes : 0;
}

uint32_t CTacticsEditManager::LoadEditTactics(const uint8_t* in, uint32_t size)
{
    g_StandInJournal.Record("CTacticsEditManager::LoadEditTactics", static_cast<int32_t>(size));
    if (in == nullptr || size < kEditTacticsBytes ||
        g_StandInJournal.bTakeFailure("CTacticsEditManager::LoadEditTactics")) {
        return 0;
    }
    return kEditTacticsBytes;
}
