// Least form of the battle presentation manager: its recorded construction, and the global pointer.
#include "battle/presentation/btl_direction_manager.h"

#include "gamedata/stand_in_journal.h"

CBtlDirectionManager* g_pBtlDirectionManager = nullptr;

CBtlDirectionManager::CBtlDirectionManager() { g_StandInJournal.Record("CBtlDirectionManager::CBtlDirectionManager"); }
