// Least form of the unit manager: its recorded construction, and the global pointer.
#include "battle/field/unit_manager.h"

#include "gamedata/stand_in_journal.h"

CUnitManager* g_pUnitManager = nullptr;

CUnitManager::CUnitManager() { g_StandInJournal.Record("CUnitManager::CUnitManager"); }
