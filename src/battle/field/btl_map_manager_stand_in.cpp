// Least form of the battle map's cell-depth reading: a recorded call that opens no file.
#include "battle/field/btl_map_manager.h"
#include "gamedata/stand_in_journal.h"

bool CBtlMapManager::LoadCellDepth(uint32_t map, int32_t mode)
{
    g_StandInJournal.Record("CBtlMapManager::LoadCellDepth", static_cast<int32_t>(map), mode);
    return false;
}
